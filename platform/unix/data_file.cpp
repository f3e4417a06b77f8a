#include "platform/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

DataFileFault ReadOpenFile(int fd, std::size_t maxSize, std::vector<uint8_t>& bytes) {
    struct stat status;
    if (fstat(fd, &status) != 0) {
        dataFileFailure = errno;
        return DataFileUnreadable;
    }
    if (!S_ISREG(status.st_mode)) return DataFileNotRegular;
    if (status.st_size < 0 || static_cast<uintmax_t>(status.st_size) > maxSize) return DataFileTooLarge;
    // The stated size only sizes the buffer: a file that grows while it is read
    // (or whose size is not known, as in /proc) still stops at the cap.
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            dataFileFailure = errno;
            return DataFileUnreadable;
        }
        if (got == 0) return DataFileReadOk;
        if (static_cast<std::size_t>(got) > maxSize - bytes.size()) return DataFileTooLarge;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}
}   // namespace

DataFileFault ReadDataFile(const char* path, std::size_t maxSize, std::vector<uint8_t>& bytes) {
    bytes.clear();
    // A device is not even opened: opening some does something (a watchdog starts).
    struct stat status;
    if (stat(path, &status) == 0 && !S_ISREG(status.st_mode)) return DataFileNotRegular;
    // Without O_NONBLOCK opening a FIFO (put there since) waits for a writer that never comes.
    const Descriptor file(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0) {
        dataFileFailure = errno;
        return errno == ENOENT ? DataFileMissing : DataFileUnopenable;
    }
    const DataFileFault fault = ReadOpenFile(file.fd(), maxSize, bytes);
    if (fault != DataFileReadOk) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    return fault;
}
