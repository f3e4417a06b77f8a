/*
 * Holds the callback for WatchRules; while null, rule points do nothing.
 */
#include "playfield/rule_watch.h"

RuleWatcher ruleWatcher = nullptr;
