#pragma once
#include <string>

#include "app/devices.h"
#include "platform/journal_file.h"

// A game recorded as it is played, in the script language of zorvex-replay:
// every key and focus event the main loop takes, at the frame before which it
// came, and every answer of the Training Options, name entry and quit dialogs,
// in the order they came. When the program closes, `end F` names the last
// frame run and a `# digest` comment holds the digest zorvex-replay prints
// after it. Each line reaches the file as it is written.
// Why the game will not record to `path` in the play directory: it names the
// high-score table, a file the game keeps beside it, or a data file (in the
// data folder); null when it may.
const char* RefuseRecordingOver(const std::string& path);

class Recording {
public:
    // Creates the file at `path` and writes its header.
    Recording(const char* path, const char* version);

    // False when the file could not be made or its header not written; `error` says why.
    bool good() const { return file_.good(); }
    const std::string& error() const { return file_.error(); }

    // Runs the program on `devices` until it closes, recording what reaches
    // it through the window and the dialogs; the program's exit status. A
    // write that fails (or a reader that stops reading, which never holds the
    // game up) is reported on stderr at once, and the game plays on without
    // recording; closing waits a moment for a slow reader, no longer.
    int run(const Devices& devices);

private:
    JournalFile file_;
    std::string path_;
    bool headerWritten_ = false;
    bool closing_ = false;   // the game is over: only the end of the file is lost
};
