/*
 * Drives the music player through two flags; the result of the start-up load decides whether later
 * switches reach the player at all.
 */
#include "audio/music_switch.h"

#include "audio/music_player.h"
#include "core/game_state.h"

void StartMusicAtStartUp() {
    const bool music = StartMusic(MusicFileName);
    appFlags.musicAvailable = music;
    appFlags.musicPlaying = music;
}

void ToggleMusic() {
    if (!appFlags.musicAvailable) return;
    if (appFlags.musicPlaying) {
        appFlags.musicPlaying = 0;
        StopMusic();
    } else {
        appFlags.musicPlaying = 1;
        StartMusic(MusicFileName);
    }
}

void SilenceMusicForGame() {
    appFlags.musicPlaying = 0;
    if (appFlags.musicAvailable) StopMusic();
}

void ResumeMusicAfterGame() {
    // Music already playing is left alone, because StartMusic would reload it from the beginning.
    if (appFlags.musicPlaying || !appFlags.musicAvailable) return;
    StartMusic(MusicFileName);
    appFlags.musicPlaying = 1;
}
