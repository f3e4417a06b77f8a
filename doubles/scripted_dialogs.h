#pragma once
#include <deque>
#include <string>

// How dialogs close when there is no display to show them on (tests and the
// replay tool). Each dialog takes the first answer queued for it; with none
// queued, Training Options closes with OK keeping the stored choices, the name
// entry returns an empty name, the quit question answers Yes, and Help, About
// and Top Ten close with OK.
struct TrainingAnswer {
    bool ok;
    int ballsChoice, bugsChoice, clearBlocksChoice;   // list indexes, used when ok
};

struct ScriptedDialogs {
    std::deque<TrainingAnswer> training;
    std::deque<std::string> names;
    std::deque<bool> quitAnswers;   // true: Yes
};
extern ScriptedDialogs scriptedDialogs;
