// zorvex-replay: the game from start-up on, without a window or sound, driven
// by a script of events; prints digests of the state of play.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/replay_run.h"
#include "platform/data_folder.h"
#include "platform/printable_text.h"
#include "platform/program_name.h"
#include "platform/utf8_path.h"

namespace {

const char* const Usage =
    "Usage: zorvex-replay [--data DIR] SCRIPT\n"
    "Plays the game of a replay script or a recording made with zorvex --record, without\n"
    "a window or sound, and prints digests of the state of play.\n\n"
    "  --data DIR     read the data files zorvex.p01 .. zorvex.p20 from DIR (default: the\n"
    "                 current directory when it holds them, else the installed game's)\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n";

// Pass null as `shortName` for an option that has only a long form.
bool Is(const char* word, const char* name, const char* shortName) {
    return !std::strcmp(word, name) || (shortName && !std::strcmp(word, shortName));
}

// The installed game's data, for a reader of a bug report who runs the tool anywhere.
std::string DefaultDataFolder() {
#ifdef ZORVEX_INSTALLED_DATA
    // Given an error code, exists() reports a folder it cannot look into as false instead of
    // throwing.
    std::error_code error;
    std::string installed = InstalledDataFolder(ZORVEX_INSTALLED_DATA);
    // Data in the current directory comes first. The installed folder is used only when that is
    // missing and zorvex.p01 is really there.
    if (!std::filesystem::exists("zorvex.p01", error) && !installed.empty() &&
        std::filesystem::exists(PathFromUtf8(installed) / "zorvex.p01", error))
        return installed;
#endif
    return "";
}

}   // namespace

int main(int argc, char** argv) {
    programName = "zorvex-replay";
    const char* scriptPath = nullptr;
    // Worked out before the words are read, so that --data can replace it; the last --data wins.
    std::string dataFolder = DefaultDataFolder();
    for (int i = 1; i < argc; ++i) {
        // Help and version act as soon as they are reached, so words after them are not checked,
        // while a bad word before them has already ended the program with status 2.
        if (Is(argv[i], "--help", "-h")) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (Is(argv[i], "--version", "-V")) {
            std::printf("zorvex-replay %s\n", ZORVEX_VERSION);
            return 0;
        }
        // A --data with nothing after it fails this test and, as it starts with a dash, ends in
        // the error branch, as does a second script name.
        if (Is(argv[i], "--data", nullptr) && i + 1 < argc)
            dataFolder = argv[++i];
        else if (argv[i][0] != '-' && !scriptPath)
            scriptPath = argv[i];
        else {
            std::fprintf(stderr, "zorvex-replay: unexpected argument '%s' (zorvex-replay --help says more)\n", argv[i]);
            return 2;
        }
    }
    if (!scriptPath) {
        std::fputs("zorvex-replay: no script named (zorvex-replay --help says more)\n", stderr);
        return 2;
    }
    // Set once the whole command line is read and before the game runs.
    SetDataFolder(dataFolder);
    ReplayScript script;
    std::string error;
    if (!LoadReplayScript(scriptPath, script, error)) {
        std::fprintf(stderr, "zorvex-replay: %s\n", QuotedForMessage(error).c_str());
        return 2;
    }
    // A warning means that the script was loaded without its cut last line, so the run goes ahead
    // with the rest.
    if (!script.warning.empty()) std::fprintf(stderr, "zorvex-replay: %s\n", QuotedForMessage(script.warning).c_str());
    ReplayWindow window;
    return RunReplayScript(script, window);
}
