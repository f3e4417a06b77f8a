#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The command line of `zorvex`: one table of options, parsed by one loop, and
// the --help and --version texts made from it.

// What the player asked for.
struct CommandLineOptions {
    bool help = false;
    bool version = false;
    bool fullScreen = true;
    int scale = 0;               // the window's whole scale factor; 0 fits the desktop, FillScale fills it
    std::string soundfontPath;   // empty: the General MIDI soundfont at its usual places
    std::string recordPath;      // where to write a recording of the run; empty for none
    std::string playPath;        // a recording to show instead of taking keys; empty for none
    std::string playDirectory;   // where the high scores are (and the data files); empty for the current one
    std::string dataFolder;      // where the data files are, when not in the play directory
    int musicVolume = 100;       // 0 .. 100, applied to the music as it is mixed
    int soundVolume = 100;       // 0 .. 100, applied to the effects as they are mixed
    bool saveSettings = false;   // write this command line's settings to the settings file
    // "FILE:LINE" of the settings file's line behind each option it gave that
    // the command line did not give again, by the option's name.
    std::map<std::string, std::string> settingLines;
};

struct CommandLineOption {
    const char* name;       // without the leading "--"
    const char* argument;   // the name of its argument, or nullptr when it takes none
    const char* summary;    // one line for --help and the manual page
    bool setting;           // may also stand in the settings file
    // Stores the option (and its argument) in `options`; false when the argument is unusable.
    bool (*apply)(CommandLineOptions& options, const char* argument);
};

// Every option `zorvex` takes, in the order --help lists them.
std::span<const CommandLineOption> CommandLineOptionTable();
// The option as --help and the manual page show it: "--scale N".
std::string OptionSynopsis(const CommandLineOption& option);

// The option named `name` (without "--"); null when there is none.
const CommandLineOption* FindOption(std::string_view name);

// Parses argv[1] .. argv[argc - 1] into `options`; false for an unknown option,
// a missing or unusable argument or a stray word, with `error` saying which in one line.
// An argument follows its option as the next word or after "="; -h and -V (or -v)
// stand for --help and --version.
// Each option given, with its argument, in order.
struct GivenOption {
    const CommandLineOption* option;
    std::string argument;
};
bool ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options, std::string& error,
                      std::vector<GivenOption>* given = nullptr);

// The text of --help: usage, the options and the keys.
std::string UsageText();
// The text of --version: "zorvex" and the version, one line.
std::string VersionText();
