#include "playfield/hits.h"

#include "audio/sound_effects.h"
#include "core/game_state.h"
#include "playfield/playfield.h"
#include "screens/status_line.h"

void ApplyHit(HitKind kind) {
    // The campaign's meter counts life down to 0, training's counts damage up to 99.
    struct LifeRule {
        uint32_t cost, campaignAbove, trainingBelow;
    };
    constexpr LifeRule Rules[3] = {{10, 9, 88}, {5, 4, 94}, {2, 1, 97}};
    const LifeRule& rule = Rules[kind];
    uint32_t& life = gameState.lifeMeter;
    const bool campaign = CurrentGameMode() == Campaign;
    if (campaign)
        life = life > rule.campaignAbove ? life - rule.cost : 0;
    else
        life = life < rule.trainingBelow ? life + rule.cost : 99;
    DrawLifeMeter();
    if (campaign ? life == 0 : life == 99) {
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
