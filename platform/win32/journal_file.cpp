#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/journal_file.h"
#include "platform/win32/text.h"

// The C runtime's descriptors write straight through to the system, unbuffered.
// A recording goes to a file here: a pipe's writes would wait for its reader.
JournalFile::JournalFile(const char* path) {
    fd_ = _wopen(WideText(path).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
    if (fd_ < 0) error_ = std::strerror(errno);
}

JournalFile::~JournalFile() { close(); }

// Each write has reached the system when it returned: nothing waits here.
void JournalFile::close() {
    if (fd_ >= 0) _close(fd_);
    fd_ = -1;
}

void JournalFile::writeLine(const std::string& line) {
    if (!good() || fd_ < 0) return;
    const std::string text = line + '\n';
    for (size_t done = 0; done < text.size();) {
        const int written = _write(fd_, text.data() + done, unsigned(text.size() - done));
        if (written <= 0) {
            error_ = written < 0 ? std::strerror(errno) : "nothing written";
            // The part of the line taken goes again; a pipe's reader has it already.
            if (done > 0 && _chsize_s(fd_, wholeLinesBytes_) != 0) error_ += "; the last line is cut short";
            if (onWriteFailure) onWriteFailure(error_);
            return;
        }
        done += static_cast<size_t>(written);
    }
    wholeLinesBytes_ += static_cast<long long>(text.size());
}
