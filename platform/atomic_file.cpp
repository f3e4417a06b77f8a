/*
 * Swaps in new file contents through a temporary beside the target: write, flush, close, then
 * rename, in that order, so the name never points at bytes that have not been flushed. Temporaries
 * left by an interrupted save are found again by their name pattern, so the name made in
 * ReplaceFileContents and the one matched in RemoveLeftoverTemporaries must change together.
 */
#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace {
// One write may take only part of the bytes, so the loop goes on from where it stopped; a write
// interrupted by a signal is tried again.
bool WriteAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Keeps the slash: "save/t.dat" gives "save/", "/t.dat" gives "/", and a bare name gives ".".
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// The six characters mkstemp puts in place of XXXXXX.
constexpr std::size_t TemporarySuffixLength = 6;
// A shorter suffix fails at its terminator, which is not alphanumeric, so nothing past the end is
// read.
bool IsTemporarySuffix(const char* suffix) {
    for (std::size_t i = 0; i < TemporarySuffixLength; ++i)
        if (!std::isalnum(static_cast<unsigned char>(suffix[i]))) return false;
    return suffix[TemporarySuffixLength] == '\0';
}
}  // namespace

bool ReplaceFileContents(const char* path, const void* bytes, std::size_t size, std::string& error) {
    // In the target's own directory, because rename cannot cross file systems.
    std::string temporary = std::string(path) + "." + std::string(TemporarySuffixLength, 'X');
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // mkstemp makes the file readable by its owner alone.
    fchmod(fd, 0644);
    bool ok = WriteAll(fd, static_cast<const char*>(bytes), size) && fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    // Closing can be the first to report a failed write; an earlier error keeps its own message.
    if (close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    if (ok && rename(temporary.c_str(), path) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the directory.
    const int directory = open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
    return true;
}

MoveResult MoveFileOver(const char* from, const char* to, std::string& error) {
    if (rename(from, to) == 0) return FileMoved;
    // A missing file gets its own result and leaves `error` as it was.
    if (errno == ENOENT) return MoveSourceMissing;
    error = std::strerror(errno);
    return MoveFailed;
}

void RemoveLeftoverTemporaries(const char* path) {
    const std::string directoryPath = DirectoryOf(path);
    // For "save/t.dat" the prefix is "t.dat."; for a bare name the "." came from DirectoryOf, not
    // from the path, so nothing is cut off.
    const std::string prefix = std::string(path).substr(directoryPath == "." ? 0 : directoryPath.size()) + ".";
    DIR* directory = opendir(directoryPath.c_str());
    if (!directory) return;
    while (const dirent* entry = readdir(directory)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0 ||
            !IsTemporarySuffix(entry->d_name + prefix.size()))
            continue;
        struct stat status;
        // Links are not followed, so a link whose name happens to match is left alone.
        if (fstatat(dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            unlinkat(dirfd(directory), entry->d_name, 0);
    }
    closedir(directory);
}
