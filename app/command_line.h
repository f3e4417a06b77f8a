#pragma once
#include <span>
#include <string>

// The command line of `zorvex`: one table of options, parsed by one loop, and
// the --help and --version texts made from it.

// What the player asked for.
struct CommandLineOptions {
    bool help = false;
    bool version = false;
    bool fullScreen = true;
    int scale = 0;                // the window's whole scale factor; 0 fits the desktop, FillScale fills it
    std::string soundfontPath;    // empty: the General MIDI soundfont at its usual places
    std::string recordPath;       // where to write a recording of the run; empty for none
    std::string playPath;         // a recording to show instead of taking keys; empty for none
    std::string playDirectory;    // where the data files and high scores are; empty for the current one
};

struct CommandLineOption {
    const char* name;       // without the leading "--"
    const char* argument;   // the name of its argument, or nullptr when it takes none
    const char* summary;    // one line for --help and the manual page
    // Stores the option (and its argument) in `options`; false when the argument is unusable.
    bool (*apply)(CommandLineOptions& options, const char* argument);
};

// Every option `zorvex` takes, in the order --help lists them.
std::span<const CommandLineOption> CommandLineOptionTable();
// The option as --help and the manual page show it: "--scale N".
std::string OptionSynopsis(const CommandLineOption& option);

// Parses argv[1] .. argv[argc - 1] into `options`; false for an unknown option,
// a missing or unusable argument or a stray word, with `error` saying which in one line.
// An argument follows its option as the next word or after "=".
bool ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options, std::string& error);

// The text of --help: usage, the options and the keys.
std::string UsageText();
// The text of --version: "zorvex" and the version, one line.
std::string VersionText();
