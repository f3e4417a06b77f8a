#include "app/recording.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "app/replay_digest.h"
#include "app/replay_script.h"
#include "app/shell.h"
#include "app/window_proc.h"
#include "core/game_state.h"
#include "platform/data_folder.h"
#include "platform/printable_text.h"
#include "platform/working_directory.h"
#include "resources/dialog_templates.h"
#include "ui/dialog_procedures.h"
#include "ui/high_score_file.h"

namespace {

// zorvex.p01 to zorvex.p20.
constexpr int DataFileCount = 20;

// The window the game runs on, passing everything through to the real one
// and writing down what reaches the key tables. Frames are counted as the
// replay counts them: a pass of the main loop that takes no event runs one
// frame while the game is active.
class RecordingWindow : public Window {
public:
    RecordingWindow(Window& shown, JournalFile& file) : shown_(shown), file_(file) {}

    bool hasEvent() override { return shown_.hasEvent(); }
    bool takeEvent(Event& event) override;
    void waitForEvent() override { shown_.waitForEvent(); }
    void idle() override { shown_.idle(); }
    bool present(const uint8_t* page, const Rgb* palette) override { return shown_.present(page, palette); }
    bool takeSurfaceLoss() override;
    // Writes the last frame run and the digest after it.
    void finish();

private:
    Window& shown_;
    JournalFile& file_;
    int loopFrames_ = 0;
    bool frameRunning_ = false;   // the last pass ran a frame
    std::string digest_;          // of the state after the last frame, once an event has followed it
};

bool RecordingWindow::takeEvent(Event& event) {
    if (!shown_.takeEvent(event)) {
        if (appFlags.appActive) {
            ++loopFrames_;
            frameRunning_ = true;
        }
        return false;
    }
    // The replay ends after a frame, so what this event does is none of its digest.
    if (frameRunning_) digest_ = GameDigest(loopFrames_);
    frameRunning_ = false;
    if (event.kind == EventKeyDown || event.kind == EventKeyUp) {
        file_.writeLine(EventLine(loopFrames_ + 1, Event{event.kind, KeyForTables(event.key), false}));
    } else if (event.kind == EventActivate) {
        file_.writeLine(EventLine(loopFrames_ + 1, event));
    }
    return true;
}

bool RecordingWindow::takeSurfaceLoss() {
    const bool lost = shown_.takeSurfaceLoss();
    if (lost)
        file_.writeLine("# the desktop lost the game's surfaces during frame " + std::to_string(loopFrames_) +
                        "; a replay redraws nothing there");
    return lost;
}

void RecordingWindow::finish() {
    if (loopFrames_ == 0) {
        file_.writeLine("# closed before the first frame");
        return;
    }
    if (frameRunning_) digest_ = GameDigest(loopFrames_);
    file_.writeLine("end " + std::to_string(loopFrames_));
    file_.writeLine("# digest " + digest_);
}

// The script takes a name up to a comment and without blanks at its ends.
void WriteNameLine(JournalFile& file, const std::string& typed) {
    std::string name = typed.substr(0, typed.find('#'));
    const size_t start = name.find_first_not_of(" \t");
    name = start == std::string::npos ? "" : name.substr(start, name.find_last_not_of(" \t") + 1 - start);
    if (name != typed) file.writeLine("# the name typed, \"" + typed + "\", holds more than a script line can");
    file.writeLine("name " + name);
}

// The dialogs as the player answers them, with the answers written down.
class RecordingDialogHost : public DialogHost {
public:
    RecordingDialogHost(DialogHost& shown, JournalFile& file) : shown_(shown), file_(file) {}
    void runModal(Dialog& dialog) override;

private:
    DialogHost& shown_;
    JournalFile& file_;
};

void RecordingDialogHost::runModal(Dialog& dialog) {
    shown_.runModal(dialog);
    switch (dialog.layout->id) {
    case TrainingOptionsDialog: {
        // The choices as the dialog left them, whether the player changed a list or not.
        const TrainingOptions chosen = TrainingChoices(dialog, trainingOptions);
        file_.writeLine(TrainingLine(TrainingAnswer{dialog.result == CommandOk, chosen.ballsChoice, chosen.bugsChoice,
                                                    chosen.clearBlocksChoice}));
        return;
    }
    case NameEntryDialog: {
        const DialogControl* edit = dialog.control(NameControl);
        WriteNameLine(file_, edit ? edit->text : std::string());
        return;
    }
    case QuitQuestionDialog: file_.writeLine(dialog.result == CommandYes ? "quit yes" : "quit no"); return;
    default: return;
    }
}

std::string CurrentTime() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    char text[32] = "";
    if (gmtime_r(&now, &utc)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

}   // namespace

const char* RefuseRecordingOver(const std::string& path) {
    std::vector<std::string> tableFiles = {HighScoreFileName, HighScoreBackupName,
                                           std::string(HighScoreFileName) + ".lock"};
    for (int number = 1; number <= 9; ++number)
        tableFiles.push_back(HighScoreBackupName + ("." + std::to_string(number)));
    for (const std::string& file : tableFiles)
        if (NamesSameFile(path, file)) return "the game keeps its high scores there";
    for (int number = 1; number <= DataFileCount; ++number) {
        char name[16];
        std::snprintf(name, sizeof name, "zorvex.p%02d", number);
        if (NamesSameFile(path, DataFilePath(name))) return "it is one of the game's data files";
    }
    return nullptr;
}

Recording::Recording(const char* path, const char* version) : file_(path), path_(path) {
    file_.onWriteFailure = [this](const std::string& error) {
        if (!headerWritten_) return;   // said with the refusal to start
        if (closing_)
            std::fprintf(stderr, "zorvex: the recording %s is cut short (%s)\n", QuotedForMessage(path_).c_str(),
                         error.c_str());
        else
            std::fprintf(stderr, "zorvex: the recording %s cannot be written (%s); the game plays on, unrecorded\n",
                         QuotedForMessage(path_).c_str(), error.c_str());
    };
    file_.writeLine(std::string("# a game of zorvex ") + version + ", recorded " + CurrentTime());
    file_.writeLine("# zorvex-replay replays it in a directory holding the data files; zorvex --play shows it");
    headerWritten_ = file_.good();
}

int Recording::run(const Devices& devices) {
    RecordingWindow recordingWindow(*devices.window, file_);
    RecordingDialogHost recordingDialogs(*devices.dialogs, file_);
    const int status = RunZorvex(Devices{&recordingWindow, &recordingDialogs, devices.audio});
    recordingWindow.finish();
    closing_ = true;
    file_.close();
    return status;
}
