#pragma once
#include <string>
#include <vector>

#include "doubles/scripted_dialogs.h"
#include "platform/window.h"

// A replay script: one event a line, `#` starts a comment.
//   F down KEY | F up KEY       a key press or release before frame F
//   F activate off | on         the application loses or regains the focus
//   train BALLS BUGS CLEAR      the next Training Options dialog closes with OK
//   train cancel                ... or with CANCEL
//   name TEXT                   the name the next name entry returns
//   quit yes | quit no          how the next quit question is answered
//   F print                     print the digest after frame F
//   end F                       run to frame F, print the digest and stop
struct ReplayScript {
    struct TimedEvent {
        int frame;
        Event event;
    };
    std::vector<TimedEvent> events;
    std::vector<int> prints;   // in frame order
    int endFrame = 0;          // 0: none
    int lastFrame = 0;         // the latest frame any line names
    std::vector<TrainingAnswer> training;
    std::vector<std::string> names;
    std::vector<bool> quitAnswers;   // true: Yes
    // What was left out of a script that could be read: its last line, cut short.
    std::string warning;
};

// The longest script read: hours of recorded play are a few megabytes.
constexpr std::size_t MaxReplayScriptBytes = 64 << 20;
// The last frame a script may name: a day of play at 60 frames a second,
// which zorvex-replay runs through in two minutes at most; a later frame is
// refused as the script is read, rather than run towards for hours.
constexpr int MaxScriptFrame = 24 * 60 * 60 * 60;

// The key a script names, or -1.
int KeyFromName(const std::string& name);
// The name a script gives `key`, or nullptr for a key it cannot name.
const char* NameOfKey(int key);
// Reads `text`, the events and prints put in frame order; on a bad line,
// false with `error` naming the line. A last line that is cut short (no
// newline after it) and cannot be read is left out, and `warning` says so.
bool ParseReplayScript(const std::string& text, ReplayScript& script, std::string& error);
// Reads the script file at `path`; false with `error` naming the file and the line.
bool LoadReplayScript(const char* path, ReplayScript& script, std::string& error);

// The lines a script gives a key or focus event before `frame`, and a Training
// Options answer.
std::string EventLine(int frame, const Event& event);
std::string TrainingLine(const TrainingAnswer& answer);
