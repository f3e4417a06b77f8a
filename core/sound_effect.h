#pragma once

// The eleven sound effects by name: the rules report them, the menu keys and
// the dialogs ask for them, and audio/ plays them, panned by the board column
// of their event.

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
