// A recording in the browser lives in the page's in-memory file system until
// the page offers it as a download; each line goes to it whole.
#include "platform/journal_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

JournalFile::JournalFile(const char* path) {
    fd_ = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) error_ = std::strerror(errno);
}

JournalFile::~JournalFile() {
    if (fd_ >= 0) close(fd_);
}

void JournalFile::writeLine(const std::string& line) {
    if (!good()) return;
    const std::string text = line + '\n';
    if (write(fd_, text.data(), text.size()) == static_cast<ssize_t>(text.size())) {
        wholeLinesBytes_ += static_cast<long long>(text.size());
        return;
    }
    error_ = std::strerror(errno);
    // The file ends with a whole line.
    if (ftruncate(fd_, wholeLinesBytes_) != 0) error_ += "; the last line is cut short";
    if (onWriteFailure) onWriteFailure(error_);
}
