#pragma once

// Points in the rules of the board where their postconditions hold, so a long
// run of random play can check them there. The game itself watches nothing.
enum RulePoint {
    RulesBeforeCapture,   // the trail is claimed; the cut-off regions are not yet
    RulesAfterCapture,    // every region without a ball is claimed and scored
    RulesBugsHeld,        // a ball hit this tick: the bugs go on one more cell untested
    RulesAfterCellTick,   // every rule of the tick has run
};
using RuleWatcher = void (*)(RulePoint point);
extern RuleWatcher ruleWatcher;

inline void WatchRules(RulePoint point) {
    if (ruleWatcher) ruleWatcher(point);
}
