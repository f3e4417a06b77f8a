/*
 * Writes lines to a file or pipe without blocking on a slow reader. writeLine() appends to
 * `waiting_` and handOn() writes what the descriptor takes; the rest waits for a later line or for
 * close(), which polls until a deadline. Write failures and a stalled reader end in fail(), which
 * drops the waiting text.
 */
#include "platform/journal_file.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

// The file stays non-blocking from its opening on: a full pipe answers EAGAIN
// and its lines wait in `waiting_` rather than in a write that never returns.
JournalFile::JournalFile(const char* path) {
    fd_ = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd_ < 0) error_ = errno == ENXIO ? "it is a FIFO that nothing reads" : std::strerror(errno);
}

JournalFile::~JournalFile() {
    // Lines still in `waiting_` are lost here; only close() gives the reader time.
    if (fd_ >= 0) ::close(fd_);
}

void JournalFile::fail(const std::string& reason) {
    error_ = reason;
    // The part of a line taken goes again; a pipe's reader has it already.
    if (wholeLinesBytes_ != writtenBytes_ && ftruncate(fd_, wholeLinesBytes_) != 0)
        error_ += "; the last line is cut short";
    waiting_.clear();
    if (onWriteFailure) onWriteFailure(error_);
}

void JournalFile::handOn() {
    while (!waiting_.empty()) {
        const ssize_t written = write(fd_, waiting_.data(), waiting_.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;   // the reader is behind
        if (written <= 0) {
            fail(written < 0 ? std::strerror(errno) : "nothing written");
            return;
        }
        const std::size_t taken = static_cast<std::size_t>(written);
        // The search starts at the last byte taken, so unwritten newlines don't count. With 10
        // bytes out before and "ab\ncd" taken, the newline at index 2 makes `wholeLinesBytes_` 13
        // and `writtenBytes_` 15; fail() would cut back to 13.
        const std::size_t lastEnd = waiting_.rfind('\n', taken - 1);
        if (lastEnd != std::string::npos) wholeLinesBytes_ = writtenBytes_ + static_cast<long long>(lastEnd) + 1;
        writtenBytes_ += written;
        waiting_.erase(0, taken);
    }
}

void JournalFile::writeLine(const std::string& line) {
    if (!good() || fd_ < 0) return;
    if (waiting_.size() + line.size() + 1 > MaxWaitingBytes) {
        fail("its reader has stopped reading");
        return;
    }
    waiting_ += line;
    waiting_ += '\n';
    handOn();
}

void JournalFile::close() {
    if (fd_ < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CloseWaitMilliseconds);
    while (good() && !waiting_.empty()) {
        // Worked out anew on each pass, so partial writes don't extend the total wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            fail("its reader stopped reading");
            break;
        }
        pollfd ready{fd_, POLLOUT, 0};
        // An error on the descriptor also wakes poll; the write in handOn() then reports it.
        if (poll(&ready, 1, static_cast<int>(left)) > 0) handOn();
    }
    ::close(fd_);
    fd_ = -1;
}
