#include "platform/journal_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

JournalFile::JournalFile(const char* path) {
    fd_ = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error_ = errno == ENXIO ? "it is a FIFO that nothing reads" : std::strerror(errno);
        return;
    }
    // Opened, a pipe's writes wait for its reader again rather than dropping lines.
    const int flags = fcntl(fd_, F_GETFL);
    if (flags >= 0) fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
}

JournalFile::~JournalFile() {
    if (fd_ >= 0) close(fd_);
}

void JournalFile::writeLine(const std::string& line) {
    if (!good()) return;
    const std::string text = line + '\n';
    for (size_t done = 0; done < text.size();) {
        const ssize_t written = write(fd_, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error_ = written < 0 ? std::strerror(errno) : "nothing written";
            // The part of the line taken goes again; a pipe's reader has it already.
            if (done > 0 && ftruncate(fd_, wholeLinesBytes_) != 0) error_ += "; the last line is cut short";
            if (onWriteFailure) onWriteFailure(error_);
            return;
        }
        done += static_cast<size_t>(written);
    }
    wholeLinesBytes_ += static_cast<long long>(text.size());
}
