#pragma once
#include <memory>

#include "audio/mids_song.h"

// The looping background music: the one loaded song, from StartMusic to StopMusic.

struct MusicPlayer {
    MidsSong* song = nullptr;
};
// Empty while no song is loaded.
extern std::unique_ptr<MusicPlayer> musicPlayer;

// Loads the song file, afresh, and when `playNow` plays it looping from its
// start; false when there is no music.
bool StartMusic(const char* fileName, bool playNow = true);
// Plays the loaded song again from its start.
void RestartMusic();
// Stops and unloads the song.
void StopMusic();

constexpr const char* MusicFileName = "zorvex.p01";
