/*
 * Writes lines to a descriptor opened once in the constructor; the first failure stays in error_
 * and makes each later writeLine return at once.
 */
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
    // write may take only part of the text, so `done` moves on by what was accepted: 4 of 10 bytes
    // taken leaves 6 for the next pass.
    for (size_t done = 0; done < text.size();) {
        const ssize_t written = write(fd_, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error_ = written < 0 ? std::strerror(errno) : "nothing written";
            return;
        }
        done += static_cast<size_t>(written);
    }
}
