#include <cstdio>
#include <memory>

#include "app/command_line.h"
#include "app/playback.h"
#include "app/recording.h"
#include "app/settings_file.h"
#include "app/shell.h"
#include "platform/data_folder.h"
#include "platform/dialog_fonts.h"
#include "platform/fluid_synth.h"
#include "platform/imgui_dialog_host.h"
#include "platform/printable_text.h"
#include "platform/process_signals.h"
#include "platform/sdl_audio_output.h"
#include "platform/sdl_window.h"
#include "platform/working_directory.h"

int main(int argc, char** argv) {
    IgnoreBrokenPipes();
    TreatHangupAsTermination();
    CommandLineOptions options;
    std::string error;
    std::vector<GivenOption> given;
    if (!ParseCommandLine(argc, argv, options, error, &given)) {
        std::fprintf(stderr, "zorvex: %s\n", QuotedForMessage(error).c_str());
        return 2;
    }
    if (options.help || options.version) {
        std::fputs(options.help ? UsageText().c_str() : VersionText().c_str(), stdout);
        return 0;
    }
    if (options.saveSettings && !SaveSettingsFile(given)) return 2;
    // The settings file first, then the command line over it.
    options = CommandLineOptions{};
    LoadSettingsFile(options);
    if (!ParseCommandLine(argc, argv, options, error)) return 2;
    if (!options.recordPath.empty() && !options.playPath.empty()) {
        std::fprintf(stderr, "zorvex: --record and --play cannot be used together; see zorvex --help\n");
        return 2;
    }
    if (!options.playDirectory.empty()) {
        for (std::string* path : {&options.soundfontPath, &options.recordPath, &options.playPath, &options.dataFolder})
            *path = AbsolutePath(*path);
        if (!EnterDirectory(options.playDirectory, error)) {
            std::fprintf(stderr, "zorvex: cannot play in %s: %s\n", QuotedForMessage(options.playDirectory).c_str(),
                         error.c_str());
            return 2;
        }
    }
    SetDataFolder(options.dataFolder);
    // A script or a recording file that cannot be had is said before any window opens.
    ReplayScript script;
    if (!options.playPath.empty() && !ReadPlaybackScript(options.playPath.c_str(), script)) return 2;
    std::unique_ptr<Recording> recording;
    if (!options.recordPath.empty()) {
        const std::string shownPath = QuotedForMessage(options.recordPath);
        if (const char* refusal = RefuseRecordingOver(options.recordPath)) {
            std::fprintf(stderr, "zorvex: cannot record to %s: %s\n", shownPath.c_str(), refusal);
            return 2;
        }
        recording = std::make_unique<Recording>(options.recordPath.c_str(), ZORVEX_VERSION);
        if (!recording->good()) {
            std::fprintf(stderr, "zorvex: cannot record to %s: %s\n", shownPath.c_str(), recording->error().c_str());
            return 2;
        }
    }

    // Every dialog needs its fonts, the quit question and the name entry too.
    if (!LoadDialogFonts(error)) {
        std::fprintf(stderr, "zorvex: %s\n", QuotedForMessage(error).c_str());
        return 1;
    }
    SdlWindow window(WindowPlacement{options.fullScreen, options.scale});
    if (!window.isOpen()) {
        std::fprintf(stderr, "zorvex: cannot open the game window: %s\n", window.error());
        return 1;
    }
    ImGuiDialogHost dialogs(window);
    ChooseSoundfont(options.soundfontPath);
    // Without a sound device the effects are silent; the music plays on where
    // it needs none (Windows' own MIDI stream).
    SdlAudioOutput audio;
    if (audio.isOpen())
        audio.setVolumes(options.musicVolume, options.soundVolume);
    else
        std::fprintf(stderr, "zorvex: no sound: %s\n", audio.error());
    const Devices devices{&window, &dialogs, &audio};
    if (!options.playPath.empty()) return PlayBack(script, devices);
    if (recording) return recording->run(devices);
    return RunZorvex(devices);
}
