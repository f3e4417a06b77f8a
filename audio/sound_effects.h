#pragma once

// The eleven sound effects, panned by the board column of their event.

enum SoundEffect {
    SoundBallBounce = 0,
    SoundTrailClosed = 1,
    SoundArrowBlocked = 2,
    SoundBallOnTrail = 3,
    SoundBallMeetsArrow = 4,
    SoundBugMeetsArrow = 5,
    SoundInterrupt = 6,
    SoundMenuChoice = 7,
    SoundBackToMenu = 8,
    SoundLevelComplete = 9,
    SoundGameOver = 10,
};
constexpr int SoundEffectCount = 11;
constexpr int CentreColumn = 25;

// Creates the sound device and loads every effect; false leaves the game silent.
bool LoadSoundEffects();
// Plays `effect` from the side of the board where `column` (0..49) lies.
void PlaySoundEffect(SoundEffect effect, int column);
// Releases the sound device and its effects.
void DestroySoundDevice();
