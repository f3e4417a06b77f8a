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
// Hundredths of a decibel of pan per board column away from the centre.
constexpr int PanPerColumn = 120;

// The voice of each effect on `audioOutput`, from LoadSoundEffects to
// DestroySoundDevice; after a complete start-up effect n holds voice n + 1.
extern int effectBuffers[SoundEffectCount];

// The file of `effect`: "zorvex.p03" for the first, up to "zorvex.p13".
const char* SoundEffectFileName(SoundEffect effect);
// Loads every effect in order into voices of `audioOutput`, stopping at the
// first that fails; false (also without an output) leaves the game silent.
bool LoadSoundEffects();
// Reads one WAVE file into a new voice: its number, or 0.
int LoadSoundEffect(const char* fileName);
// Plays `effect` from the side of the board where `column` (0..49) lies.
void PlaySoundEffect(SoundEffect effect, int column);
// Releases the effects' voices, in effect order.
void DestroySoundDevice();
