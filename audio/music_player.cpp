// Placeholder music player: no music.
#include "audio/music_player.h"

bool StartMusic(const char*) { return false; }
void RestartMusic() {}
void StopMusic() {}
