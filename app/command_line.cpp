/*
 * Turns the words of a command line into a CommandLineOptions by looking each one up in a single
 * table, whose rows hold a name, the help text and a small function that stores the value.
 * ParseCommandLine walks the words from left to right and stops at the first it cannot use, so the
 * options before it are already stored when it fails. Repeating an option is allowed, and the
 * later value overwrites the earlier one. UsageText lists the same rows in table order, so a new
 * row is both parsed and shown without further code.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "pages/page_fill.h"
#include "platform/place_names.h"

namespace {

// A larger window than any desktop has is surely a typing slip.
constexpr int MaxScale = 16;

// A switch is on unless the settings file says "no" (the command line gives it no argument).
bool IsNo(const char* argument) { return std::string_view(argument) == "no"; }

// Changes `kept` only on success, so a refused argument leaves the earlier value standing. Both
// limits are included.
bool KeepWholeNumber(int& kept, const char* argument, int lowest, int highest) {
    const char* end = argument + std::strlen(argument);
    int number = 0;
    const auto [last, failure] = std::from_chars(argument, end, number);
    // The whole word must be the number: "4x" stops at the x, before `end`, and is refused. An
    // empty word or one too large for an int comes back as a failure, and from_chars takes no
    // leading blank or plus sign.
    if (failure != std::errc{} || last != end || number < lowest || number > highest) return false;
    kept = number;
    return true;
}

// Refuses an empty path, as "--data=" would give, because an empty string in the options stands
// for a path not given.
bool KeepPath(std::string& path, const char* argument) {
    if (!*argument) return false;
    path = argument;
    return true;
}

// The `apply` field is a plain function pointer, so these lambdas can capture nothing and must
// reach the options through their parameter.
const CommandLineOption Options[] = {
    {"help", nullptr, "show this help and exit", false,
     [](CommandLineOptions& o, const char*) {
         o.help = true;
         return true;
     }},
    {"version", nullptr, "show the version and exit", false,
     [](CommandLineOptions& o, const char*) {
         o.version = true;
         return true;
     }},
    {"fullscreen", nullptr, "play on the whole screen (the default)", true,
     [](CommandLineOptions& o, const char* argument) {
         // On the command line a switch arrives with an empty argument, which is not "no" and so
         // turns it on.
         o.fullScreen = !IsNo(argument);
         return true;
     }},
    {"window", nullptr, "play in a window", true,
     [](CommandLineOptions& o, const char* argument) {
         // The mirror image of fullscreen on the same field: "window = no" asks for the whole
         // screen, and whichever of the two is applied last decides.
         o.fullScreen = IsNo(argument);
         return true;
     }},
    {"scale", "N", "scale the page by N, or fill the screen when N is fill", true,
     [](CommandLineOptions& o, const char* argument) {
         // The word is tested before the number, since KeepWholeNumber would refuse it.
         if (std::strcmp(argument, "fill") == 0) {
             o.scale = FillScale;
             return true;
         }
         // The range starts at 1, so the default 0, which fits the desktop, cannot be asked for by
         // number.
         return KeepWholeNumber(o.scale, argument, 1, MaxScale);
     }},
    {"soundfont", "FILE", "play the music with this General MIDI soundfont", true,
     [](CommandLineOptions& o, const char* argument) { return KeepPath(o.soundfontPath, argument); }},
    {"record", "FILE", "write a recording of this run to FILE", false,
     [](CommandLineOptions& o, const char* argument) { return KeepPath(o.recordPath, argument); }},
    {"play", "FILE", "play back a recording made with --record", false,
     [](CommandLineOptions& o, const char* argument) { return KeepPath(o.playPath, argument); }},
    {"directory", "DIR", "play in DIR: keep the high scores there, read the data files there", true,
     [](CommandLineOptions& o, const char* argument) { return KeepPath(o.playDirectory, argument); }},
    {"data", "DIR", "read the data files from DIR instead", true,
     [](CommandLineOptions& o, const char* argument) { return KeepPath(o.dataFolder, argument); }},
    {"music-volume", "N", "play the music at volume N, from 0 (silent) to 100 (the default)", true,
     [](CommandLineOptions& o, const char* argument) { return KeepWholeNumber(o.musicVolume, argument, 0, 100); }},
    {"sound-volume", "N", "play the sound effects at volume N, from 0 to 100 (the default)", true,
     [](CommandLineOptions& o, const char* argument) { return KeepWholeNumber(o.soundVolume, argument, 0, 100); }},
    {"save-settings", nullptr, "keep the settings of this command line in the settings file", false,
     [](CommandLineOptions& o, const char*) {
         o.saveSettings = true;
         return true;
     }},
};

}   // namespace

// Names must match in full; a shortened one finds nothing. The pointer is into the static table
// and stays valid for the whole run, which lets GivenOption keep it.
const CommandLineOption* FindOption(std::string_view name) {
    for (const CommandLineOption& option : Options)
        if (name == option.name) return &option;
    return nullptr;
}

std::span<const CommandLineOption> CommandLineOptionTable() { return Options; }

std::string OptionSynopsis(const CommandLineOption& option) {
    std::string synopsis = "--";
    synopsis += option.name;
    if (option.argument) {
        synopsis += ' ';
        synopsis += option.argument;
    }
    return synopsis;
}

bool ParseCommandLine(int argc, const char* const* argv, CommandLineOptions& options, std::string& error,
                      std::vector<GivenOption>* given) {
    const std::string pointer = " (zorvex --help lists the options)";
    for (int i = 1; i < argc; ++i) {
        std::string_view word = argv[i];
        // Only the local view is pointed at the long form, so argv stays as it was and the code
        // below knows long names alone.
        if (word == "-h") word = "--help";
        if (word == "-V" || word == "-v") word = "--version";
        if (!word.starts_with("--")) {
            error = "unexpected argument '" + std::string(word) + "'" + pointer;
            return false;
        }
        const size_t equals = word.find('=');
        // For "--scale=3" the equals sign is at 7, so five characters from position 2 give
        // "scale". The word starts with "--", so `equals` is at least 2 and the subtraction cannot
        // wrap; "--=3" gives an empty name, which no row has.
        const std::string_view name = word.substr(2, equals == word.npos ? word.npos : equals - 2);
        const CommandLineOption* option = FindOption(name);
        if (!option) {
            error = "unknown option '--" + std::string(name) + "'" + pointer;
            return false;
        }
        const std::string flag = "--" + std::string(name);
        std::string argument;
        // An argument after "=" runs from the first equals sign to the end, so "--data=a=b" names
        // "a=b". Otherwise the next word is taken whatever it looks like, and the increment of `i`
        // keeps the loop from reading it again as an option.
        if (option->argument) {
            if (equals != word.npos)
                argument = word.substr(equals + 1);
            else if (i + 1 < argc)
                argument = argv[++i];
            else {
                error = "option '" + flag + "' needs " + option->argument + pointer;
                return false;
            }
        } else if (equals != word.npos) {
            error = "option '" + flag + "' takes no argument" + pointer;
            return false;
        }
        // Range and content are judged by the row's own function; this loop only knows whether an
        // argument belongs there.
        if (!option->apply(options, argument.c_str())) {
            error = "option '" + flag + "' cannot use '" + argument + "'" + pointer;
            return false;
        }
        // The value now comes from the command line, so the settings file's line no longer stands
        // behind it. This waits until the value is stored, and erasing a name that is not there
        // does nothing.
        options.settingLines.erase(option->name);
        if (given) given->push_back({option, argument});
    }
    return true;
}

std::string UsageText() {
    std::string text =
        "Usage: zorvex [OPTION]...\n"
        "Zorvex, an arcade game of area capture: steer the arrow over open ground and\n"
        "claim every region without a ball.\n\nOptions:\n";
    for (const CommandLineOption& option : Options) {
        std::string left = "  ";
        left += OptionSynopsis(option);
        // Summaries start at column 22 unless the option is too long, and then two blanks still
        // part them: "  --help" grows from 8 characters to 22, while a left side of 25 would grow
        // to 27.
        left.resize(std::max<size_t>(left.size() + 2, 22), ' ');
        text += left;
        text += option.summary;
        text += '\n';
    }
    text +=
        "\nKeys:\n"
        "  menu: 1 campaign, 2 training, 3 high scores, 4 help, 5 or Esc quit,\n"
        "        M music on/off, S sound on/off\n"
        "  game: arrow keys or keypad 2 4 6 8 steer, P pauses (any key resumes),\n"
        "        Esc then Y leaves the game, S sound on/off\n"
        "  Alt+Enter or F11 switches between full screen and a window; PrintScreen\n"
        "  saves the page as a PNG in the Pictures folder.\n"
        "  A game controller: the d-pad or left stick steers, Start pauses, Back asks\n"
        "  to leave, A answers Y and starts a campaign, X opens training; in the\n"
        "  dialogs the d-pad walks the controls, A presses and B cancels.\n"
        "\nSettings: the long options above but help, version, record, play and\n"
        "save-settings may also stand in ";
    text += SettingsFilePlace;
    text +=
        " as \"key = value\" lines, a switch taking\n"
        "yes or no (\"window = yes\"); the command line overrides them.\n"
        "\nThe game reads its data files from the current directory (or the one\n"
        "--directory names, or --data) and keeps its high scores there in Zorvex.ten;\n"
        "the FILE or DIR of an option is found from the directory the game was started in.\n";
    text += InstalledPlayPlace;
    return text;
}

std::string VersionText() { return std::string("zorvex ") + ZORVEX_VERSION + "\n"; }
