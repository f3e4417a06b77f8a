/*
 * Keeps at most one song, owned through musicPlayer, which is null again whenever opening or
 * starting a song fails. StartMusic stops the old song before it opens the next.
 */
#include "audio/music_player.h"

#include "platform/data_folder.h"

std::unique_ptr<MusicPlayer> musicPlayer;

bool StartMusic(const char* fileName, bool playNow) {
    if (musicPlayer) StopMusic();
    musicPlayer = std::make_unique<MusicPlayer>();
    if (OpenSong(DataFilePath(fileName).c_str(), musicPlayer->song) != SongOk) {
        musicPlayer.reset();
        return false;
    }
    if (!playNow) return true;
    if (PlaySong(musicPlayer->song, true) != SongOk) {
        CloseSong(musicPlayer->song);
        musicPlayer.reset();
        return false;
    }
    return true;
}

void RestartMusic() {
    // The song is queued again only after its stream was stopped successfully.
    if (musicPlayer && StopSong(musicPlayer->song) == SongOk) PlaySong(musicPlayer->song, true);
}

void StopMusic() {
    if (!musicPlayer) return;
    StopSong(musicPlayer->song);
    CloseSong(musicPlayer->song);
    musicPlayer.reset();
}
