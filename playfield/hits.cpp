/*
 * Settles a hit in one go: charges the life meter in the way of the game mode, then wipes the open
 * trail and puts the arrow back where a tick last found it on claimed land.
 */
#include "playfield/hits.h"

#include "core/game_state.h"
#include "playfield/playfield.h"
#include "playfield/score.h"

using enum CellCode;
using enum GameMode;

void ApplyHit(HitKind kind, PlayReport& report) {
    // The campaign's meter counts life down to 0, training's counts damage up to 99.
    struct LifeRule {
        unsigned cost, trainingFatalFrom;
    };
    // Indexed by HitKind, so the rows keep the enum's order. In training a first-row hit takes 87
    // to 97 but fills 88 to 99.
    constexpr LifeRule Rules[3] = {{10, 88}, {5, 94}, {2, 97}};
    const LifeRule& rule = Rules[kind];
    const bool campaign = CurrentGameMode() == Campaign;
    if (campaign)
        LoseLife(rule.cost);
    else
        AddDamage(rule.cost, rule.trainingFatalFrom);
    report.lifeChanged = true;
    if (campaign ? gameState.lifeMeter == 0 : gameState.lifeMeter == FullLifeMeter) {
        report.sound(SoundGameOver, CentreColumn);
        report.gameOver = true;
    }
    ReplaceCells(Trail, Empty);
    report.cellsChanged = true;
    arrow.x = arrow.safeX;
    arrow.y = arrow.safeY;
    arrow.dx = arrow.dy = 0;
    arrow.laying = 0;
}
