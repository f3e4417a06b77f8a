// Placeholder sound effects: silent.
#include "audio/sound_effects.h"

bool LoadSoundEffects() { return false; }
void PlaySoundEffect(SoundEffect, int) {}
void DestroySoundDevice() {}
