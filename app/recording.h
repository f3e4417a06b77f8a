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
class Recording {
public:
    // Creates the file at `path` and writes its header.
    Recording(const char* path, const char* version);

    // False when the file could not be made; `error` says why.
    bool isOpen() const { return file_.isOpen(); }
    const std::string& error() const { return file_.error(); }

    // Runs the program on `devices` until it closes, recording what reaches
    // it through the window and the dialogs; the program's exit status. A
    // failed write is reported on stderr.
    int run(const Devices& devices);

private:
    JournalFile file_;
    std::string path_;
};
