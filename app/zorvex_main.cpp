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
#include "platform/user_folders.h"
#include "platform/working_directory.h"
#include "screens/picture_assets.h"
#include "ui/dialog_keys.h"

namespace {

// "FILE:LINE: " of the settings file's line that gave the option `name`, to
// open a message about it; "" when the command line gave it.
std::string FromLine(const CommandLineOptions& options, const char* name) {
    const std::string line = SettingLine(options, name);
    return line.empty() ? "" : QuotedForMessage(line) + ": ";
}

// Enters the play directory and chooses the data folder: the options', else
// the launcher's; false, said on stderr, when the game cannot play there.
bool EnterPlayDirectory(CommandLineOptions& options) {
    std::string dataNamedBy;
    if (!SettingLine(options, "data").empty()) dataNamedBy = "named in " + SettingLine(options, "data");
    if (options.dataFolder.empty()) {
        options.dataFolder = LauncherDataFolder();
        if (!options.dataFolder.empty()) dataNamedBy = "where the game was installed";
    }
    if (options.playDirectory.empty()) options.playDirectory = LauncherPlayDirectory();
    if (!options.playDirectory.empty()) {
        for (std::string* path : {&options.soundfontPath, &options.recordPath, &options.playPath, &options.dataFolder})
            *path = AbsolutePath(*path);
        std::string error;
        if (!EnterDirectory(options.playDirectory, error)) {
            std::fprintf(stderr, "zorvex: %scannot play in %s: %s\n", FromLine(options, "directory").c_str(),
                         QuotedForMessage(options.playDirectory).c_str(), error.c_str());
            return false;
        }
    }
    if (options.dataFolder.empty() && !SettingLine(options, "directory").empty())
        dataNamedBy = "the play directory named in " + SettingLine(options, "directory");
    SetDataFolder(options.dataFolder, dataNamedBy);
    return true;
}

// Everything that can stop the game from starting, done before any window
// opens: the play directory entered, the script to play back read, the
// recording's file made and, for settings to be saved, the pictures found.
// False once one of them has said on stderr why it cannot be.
bool ReadyToPlay(CommandLineOptions& options, ReplayScript& script, std::unique_ptr<Recording>& recording) {
    if (!options.recordPath.empty() && !options.playPath.empty()) {
        std::fprintf(stderr, "zorvex: --record and --play cannot be used together; see zorvex --help\n");
        return false;
    }
    if (!EnterPlayDirectory(options)) return false;
    if (!options.playPath.empty() && !ReadPlaybackScript(options.playPath.c_str(), script)) return false;
    if (!options.recordPath.empty()) {
        const std::string shownPath = QuotedForMessage(options.recordPath);
        if (const char* refusal = RefuseRecordingOver(options.recordPath)) {
            std::fprintf(stderr, "zorvex: cannot record to %s: %s\n", shownPath.c_str(), refusal);
            return false;
        }
        recording = std::make_unique<Recording>(options.recordPath.c_str(), ZORVEX_VERSION);
        if (!recording->good()) {
            std::fprintf(stderr, "zorvex: cannot record to %s: %s\n", shownPath.c_str(), recording->error().c_str());
            return false;
        }
    }
    // A normal start finds the pictures as it shows them; settings to be kept are tried first.
    return !options.saveSettings || PictureFilesServe();
}

}   // namespace

int main(int argc, char** argv) {
    IgnoreSignalsOfFailedWrites();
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
    // --save-settings makes this command line's settings the whole settings
    // file, so the game plays as the command line alone says; the file is
    // written once that is seen to start the game. Paths are made absolute
    // from where the game was started.
    const std::string settingsText = options.saveSettings ? SettingsText(given) : "";
    if (!options.saveSettings) {
        // The settings file first, then the command line over it.
        options = CommandLineOptions{};
        LoadSettingsFile(options);
        if (!ParseCommandLine(argc, argv, options, error)) return 2;
    }
    ReplayScript script;
    std::unique_ptr<Recording> recording;
    if (!ReadyToPlay(options, script, recording)) {
        if (options.saveSettings)
            std::fprintf(stderr, "zorvex: the settings were not saved: the game cannot start with them\n");
        return 2;
    }
    if (options.saveSettings && !SaveSettingsFile(settingsText)) return 2;

    // Every dialog needs its fonts, the quit question and the name entry too.
    if (!LoadDialogFonts(error)) {
        std::fprintf(stderr, "zorvex: %s\n", QuotedForMessage(error).c_str());
        return 1;
    }
    SdlWindow window(WindowPlacement{options.fullScreen, options.scale, SettingLine(options, "scale")});
    if (!window.isOpen()) {
        std::fprintf(stderr, "zorvex: cannot open the game window: %s\n", window.error());
        return 1;
    }
    const DesktopDialogKeys dialogKeys;
    ImGuiDialogHost dialogs(window, dialogKeys);
    ChooseSoundfont(options.soundfontPath, SettingLine(options, "soundfont"));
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
