#pragma once
#include <memory>

#include "audio/sound_device.h"
#include "core/sound_effect.h"

// The sound effects on their device: each effect (core/sound_effect.h) is
// loaded into a slot of its own and played from the side of its column.

// Hundredths of a decibel of pan per board column away from the centre.
constexpr int PanPerColumn = 120;

// The device the effects live on, from LoadSoundEffects to DestroySoundDevice.
extern std::unique_ptr<SoundDevice> soundDevice;
// The slot of each effect, the one name of its sound outside the device; after
// a complete start-up effect n holds slot n + 1.
extern int effectBuffers[SoundEffectCount];

// The file of `effect`: "zorvex.p03" for the first, up to "zorvex.p13".
const char* SoundEffectFileName(SoundEffect effect);
// Creates the sound device on `audioOutput` and loads every effect in order,
// stopping at the first that fails, which is named on stderr; false leaves
// the game silent.
bool LoadSoundEffects();
// Reads one WAVE file into a new buffer: its slot, or 0 with what is wrong
// with the file in `fault` ("" when the file was good but the device refused it).
int LoadSoundEffect(const char* fileName, const char** fault = nullptr);
// Plays `effect` from the side of the board where `column` (0..49) lies.
void PlaySoundEffect(SoundEffect effect, int column);
// Releases the sound device and its effects.
void DestroySoundDevice();
