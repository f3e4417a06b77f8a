#pragma once

// When the background music plays: from start-up, switched by the player in
// the menu, silent through a game. These alone write the music flags of
// appFlags (musicAvailable, musicPlaying).

// Starts the song; without one the game has no music for its whole run.
void StartMusicAtStartUp();
// The menu's music switch; nothing without music.
void ToggleMusic();
// A game starts in silence.
void SilenceMusicForGame();
// Back from a game the music plays again, unless there is none.
void ResumeMusicAfterGame();
