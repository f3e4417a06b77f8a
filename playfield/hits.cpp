/*
 * Turns one hit into its whole cost: life or damage by game mode, the end of the game when the
 * meter reaches its limit, then the trail wiped and the arrow put back at rest on its safe cell.
 */
#include "playfield/hits.h"

#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "playfield/playfield.h"
#include "playfield/score.h"
#include "screens/status_line.h"

void ApplyHit(HitKind kind) {
    // The campaign's meter counts life down to 0, training's counts damage up to 99.
    struct LifeRule {
        unsigned cost, trainingFatalFrom;
    };
    // Indexed by HitKind, so the rows must keep its order. In training a trail hit takes 87 to 97,
    // but fills the meter from 88 on.
    constexpr LifeRule Rules[3] = {{10, 88}, {5, 94}, {2, 97}};
    const LifeRule& rule = Rules[kind];
    const bool campaign = CurrentGameMode() == Campaign;
    if (campaign)
        LoseLife(rule.cost);
    else
        AddDamage(rule.cost, rule.trainingFatalFrom);
    DrawLifeMeter();
    if (campaign ? gameState.lifeMeter == 0 : gameState.lifeMeter == FullLifeMeter) {
        PlaySoundEffect(SoundGameOver, CentreColumn);
        EnterPhase(PhaseGameOver, campaign ? 250 : 150);
        gameState.playStopped = 1;
    }
    ReplaceCells(Trail, Empty);
    arrow.x = arrow.safeX;
    arrow.y = arrow.safeY;
    arrow.dx = arrow.dy = 0;
    arrow.laying = 0;
}
