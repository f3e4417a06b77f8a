/*
 * Reads a replay script into lists of timed events, frames to print at and dialog answers, and
 * writes single lines in the same language for a recording. LoadReplayScript fetches the text,
 * ParseReplayScript cuts it into lines without their comments, and ParseLine sorts each into its
 * list. Only events and prints carry a frame and are sorted by it; dialog answers keep the order
 * of the script. EventLine and TrainingLine must write what ParseLine reads, so a change to one
 * side needs the same change on the other.
 */
#include "app/replay_script.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/data_file.h"
#include "platform/keys.h"

namespace {

struct KeyName {
    const char* name;
    int key;
};
// Used in both directions, by KeyFromName for reading and NameOfKey for writing, so a key added
// here can be recorded and replayed at once. The first match wins either way.
constexpr KeyName KeyNames[] = {
    {"Left", VkLeft},   {"Right", VkRight}, {"Up", VkUp},       {"Down", VkDown},     {"1", Vk1},
    {"2", Vk2},         {"3", Vk3},         {"4", Vk4},         {"5", Vk5},           {"M", VkM},
    {"P", VkP},         {"S", VkS},         {"Y", VkY},         {"Escape", VkEscape}, {"Pause", VkPause},
    {"F1", VkF1},       {"F2", VkF2},       {"F3", VkF3},       {"F4", VkF4},         {"F5", VkF5},
    {"F12", VkF12},     {"KP2", VkNumpad2}, {"KP4", VkNumpad4}, {"KP6", VkNumpad6},   {"KP8", VkNumpad8},
    {"Other", VkOther},
};

// A whole word as a frame number from 1 on; `tooLate` when it is past MaxScriptFrame.
bool ReadFrame(const std::string& word, int& frame, bool& tooLate) {
    // Digits only, because stoi alone would take "+5" or "12x".
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return false;
    // Leading zeros are skipped so that only the digits that count are measured. A word of zeros
    // alone is refused, as frames start at 1.
    const std::size_t digits = word.find_first_not_of('0');
    if (digits == std::string::npos) return false;
    // The length is tested first: nine digits fit an int, so stoi cannot throw here. "0000000012"
    // has ten characters but two that count, and gives 12.
    if (word.size() - digits > 9 || std::stoi(word.substr(digits)) > MaxScriptFrame) {
        tooLate = true;
        return false;
    }
    frame = std::stoi(word.substr(digits));
    return true;
}

// A line as a message quotes it: the first 80 bytes of a long one, and its length.
std::string QuotedLine(const std::string& line) {
    constexpr std::size_t Shown = 80;
    if (line.size() <= Shown) return "\"" + line + "\"";
    return "\"" + line.substr(0, Shown) + "\"... (" + std::to_string(line.size()) + " bytes)";
}

// Compares a single character, so `highest` can be 9 at most. With 7, the word "7" is taken, while
// "8" and "07" are refused.
bool ReadChoice(const std::string& word, int highest, int& choice) {
    if (word.size() != 1 || word[0] < '0' || word[0] > '0' + highest) return false;
    choice = word[0] - '0';
    return true;
}

// One line without its comment; false when it says nothing the script knows,
// with `tooLate` set when that is because it names a frame past MaxScriptFrame.
bool ParseLine(const std::string& line, ReplayScript& script, bool& tooLate) {
    std::istringstream in(line);
    std::vector<std::string> words;
    // Splitting at white space also drops the carriage return of a line that ends in one.
    for (std::string word; in >> word;) words.push_back(word);
    if (words.empty()) return true;
    if (words[0] == "name") {
        // The name is cut from the line, not from `words`, to keep the blanks inside it: "name
        // Ann  Lee " gives "Ann  Lee". A bare "name" is an empty answer, not an error.
        const size_t start = line.find_first_not_of(" \t", line.find("name") + 4);
        std::string name = start == std::string::npos ? "" : line.substr(start);
        // When nothing but such characters is left, the search gives npos, and adding 1 wraps it
        // to 0, so the whole string is erased.
        name.erase(name.find_last_not_of(" \t\r") + 1);
        script.names.push_back(name);
        return true;
    }
    if (words[0] == "train") {
        if (words.size() == 2 && words[1] == "cancel") {
            script.training.push_back(TrainingAnswer{false, 0, 0, 0});
            return true;
        }
        TrainingAnswer answer{true, 0, 0, 0};
        // The answer is added only after all three choices have passed, so a bad line leaves no
        // half-filled one behind.
        if (words.size() != 4 || !ReadChoice(words[1], 7, answer.ballsChoice) ||
            !ReadChoice(words[2], 8, answer.bugsChoice) || !ReadChoice(words[3], 7, answer.clearBlocksChoice))
            return false;
        script.training.push_back(answer);
        return true;
    }
    if (words[0] == "quit") {
        if (words.size() != 2 || (words[1] != "yes" && words[1] != "no")) return false;
        script.quitAnswers.push_back(words[1] == "yes");
        return true;
    }
    int frame = 0;
    if (words[0] == "end") {
        if (words.size() != 2 || !ReadFrame(words[1], frame, tooLate)) return false;
        // With several end lines the last one read counts, whatever its frame.
        script.endFrame = frame;
    } else {
        if (!ReadFrame(words[0], frame, tooLate) || words.size() < 2) return false;
        if (words[1] == "print" && words.size() == 2) {
            script.prints.push_back(frame);
        } else if (words[1] == "activate" && words.size() == 3 && (words[2] == "on" || words[2] == "off")) {
            script.events.push_back({frame, Event{EventActivate, VkNone, words[2] == "on"}});
        } else if ((words[1] == "down" || words[1] == "up") && words.size() == 3 && KeyFromName(words[2]) >= 0) {
            script.events.push_back(
                {frame, Event{words[1] == "down" ? EventKeyDown : EventKeyUp, KeyFromName(words[2]), false}});
        } else {
            return false;
        }
    }
    // Reached by end, print and event lines only, since the dialog answers return earlier. It
    // keeps the highest frame named, in whatever order the lines stand.
    if (frame > script.lastFrame) script.lastFrame = frame;
    return true;
}

}   // namespace

int KeyFromName(const std::string& name) {
    for (const KeyName& entry : KeyNames)
        if (name == entry.name) return entry.key;
    return -1;
}

const char* NameOfKey(int key) {
    for (const KeyName& entry : KeyNames)
        if (key == entry.key) return entry.name;
    return nullptr;
}

bool ParseReplayScript(const std::string& text, ReplayScript& script, std::string& error) {
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Without a '#' the search gives npos and the whole line stays. A message therefore quotes
        // the line without its comment.
        line = line.substr(0, line.find('#'));
        bool tooLate = false;
        if (ParseLine(line, script, tooLate)) continue;
        // A recording cut by a full disk or a kill replays up to where it stopped.
        if (in.eof() && !text.empty() && text.back() != '\n') {
            // getline meets the end of the text inside a line only when no newline closes it. If
            // such a line cannot be read, it is dropped with a warning; the same line with a
            // newline after it is an error.
            script.warning = "line " + std::to_string(number) + " is cut short and is left out: " + QuotedLine(line);
            break;
        }
        error = "line " + std::to_string(number) + ": " +
                (tooLate ? "names a frame past " + std::to_string(MaxScriptFrame) + ", the last a script may name: "
                         : std::string("cannot read ")) +
                QuotedLine(line);
        return false;
    }
    // Events of one frame keep the order they were written in.
    std::stable_sort(
        script.events.begin(), script.events.end(),
        [](const ReplayScript::TimedEvent& a, const ReplayScript::TimedEvent& b) { return a.frame < b.frame; });
    // Equal frame numbers cannot be told apart, so these need no stable sort.
    std::sort(script.prints.begin(), script.prints.end());
    return true;
}

bool LoadReplayScript(const char* path, ReplayScript& script, std::string& error) {
    std::vector<uint8_t> text;
    const DataFileFault fault = ReadDataFile(path, MaxReplayScriptBytes, text);
    if (fault != DataFileReadOk) {
        error = std::string("the script ") + path + " " + DescribeDataFileFault(fault);
        return false;
    }
    // On failure `script` still holds the lines read before the bad one, so a caller must not run
    // it.
    if (!ParseReplayScript(std::string(text.begin(), text.end()), script, error)) {
        error = std::string(path) + ": " + error;
        return false;
    }
    if (!script.warning.empty()) script.warning = std::string(path) + ": " + script.warning;
    return true;
}

// Every kind but activation and key down is written as "up", so pass only key and activation
// events. A left arrow pressed before frame 12 gives "12 down Left", and a key without a name is
// written as "Other", which ParseLine can read back.
std::string EventLine(int frame, const Event& event) {
    std::string line = std::to_string(frame);
    if (event.kind == EventActivate) return line + (event.active ? " activate on" : " activate off");
    const char* name = NameOfKey(event.key);
    return line + (event.kind == EventKeyDown ? " down " : " up ") + (name ? name : "Other");
}

// A cancelled dialog loses its choices here, and ParseLine reads it back with zeros. An accepted
// answer of 2, 0 and 5 gives "train 2 0 5".
std::string TrainingLine(const TrainingAnswer& answer) {
    if (!answer.ok) return "train cancel";
    return "train " + std::to_string(answer.ballsChoice) + " " + std::to_string(answer.bugsChoice) + " " +
           std::to_string(answer.clearBlocksChoice);
}
