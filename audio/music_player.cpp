/*
 * Keeps at most one song open behind a global pointer: a new start first closes the old song, and
 * a failed start leaves the pointer null.
 */
#include "audio/music_player.h"

#include "platform/data_folder.h"

MusicPlayer* musicPlayer = nullptr;

namespace {
void DiscardPlayer() {
    delete musicPlayer;
    musicPlayer = nullptr;
}
}   // namespace

bool StartMusic(const char* fileName, bool playNow) {
    if (musicPlayer) StopMusic();
    musicPlayer = new MusicPlayer;
    if (OpenSong(DataFilePath(fileName).c_str(), musicPlayer->song) != SongOk) {
        DiscardPlayer();
        return false;
    }
    if (!playNow) return true;
    if (PlaySong(musicPlayer->song, true) != SongOk) {
        // The song is open by now, so it must be closed before the player holding its handle is
        // deleted.
        CloseSong(musicPlayer->song);
        DiscardPlayer();
        return false;
    }
    return true;
}

void RestartMusic() {
    if (musicPlayer && StopSong(musicPlayer->song) == SongOk) PlaySong(musicPlayer->song, true);
}

void StopMusic() {
    if (!musicPlayer) return;
    StopSong(musicPlayer->song);
    CloseSong(musicPlayer->song);
    DiscardPlayer();
}
