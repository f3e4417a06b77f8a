#pragma once

// The looping background music.

// Opens the song file and plays it in a loop; false when there is no music.
bool StartMusic(const char* fileName);
// Plays the loaded song again from its start.
void RestartMusic();
void StopMusic();

constexpr const char* MusicFileName = "zorvex.p01";
