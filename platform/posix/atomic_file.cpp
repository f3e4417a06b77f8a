/*
 * Replaces a file by writing a temporary beside it, flushing that and renaming it over the old
 * name, so a failed write leaves the old contents in place. A file with further hard links is
 * overwritten where it is, as a rename would leave its other names on the old data. The name
 * prefix the temporaries share lets RemoveLeftoverTemporaries find those an interrupted save left
 * behind. FileLock locks a separate file next to the path, so renaming over the path does not
 * disturb the lock.
 */
#include "platform/atomic_file.h"
#include "platform/temporary_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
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

// What ends a folder's part of a path here.
constexpr const char* PathSeparators = "/";

std::string DirectoryOf(const std::string& path) { return ::DirectoryOf(path, PathSeparators); }
std::string TemporaryPrefix(const std::string& path) { return ::TemporaryPrefix(path, PathSeparators); }

// A temporary this old is no save still under way on a stalled disk.
constexpr std::time_t LeftoverAgeSeconds = 10 * 60;

// Writes `bytes` over the file itself, for a file whose other names must keep showing it.
bool WriteInPlace(const std::string& path, const void* bytes, std::size_t size, std::string& error) {
    const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    // Truncating after the write drops the old tail: 60 bytes written over a file of 100 leave it
    // at 60.
    bool ok = fd >= 0 && WriteAll(fd, static_cast<const char*>(bytes), size) &&
              ftruncate(fd, static_cast<off_t>(size)) == 0 && fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    if (fd >= 0 && close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}
}   // namespace

std::string FileBehindLinks(const std::string& path) {
    std::string file = path;
    for (int depth = 0; depth < 40; ++depth) {
        char target[PATH_MAX];
        const ssize_t length = readlink(file.c_str(), target, sizeof target - 1);
        // readlink fails on a name that is no link or does not exist, which is the usual way out;
        // the 40 passes bound a cycle of links.
        if (length <= 0) return file;
        target[length] = '\0';
        // A relative target counts from the link's own folder: /a/b pointing to c/d becomes
        // /a/c/d.
        file = target[0] == '/' ? std::string(target) : DirectoryOf(file) + target;
    }
    return file;
}

bool ReplaceFileContents(const std::string& path, const void* bytes, std::size_t size, std::string& error) {
    struct stat status;
    if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 1)
        return WriteInPlace(path, bytes, size, error);
    std::string temporary = DirectoryOf(path) + TemporaryPrefix(path) + std::to_string(getpid()) + "-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // mkstemp creates the file with mode 0600, which the rename would carry over to the saved
    // file.
    fchmod(fd, 0644);
    bool ok = WriteAll(fd, static_cast<const char*>(bytes), size) && fsync(fd) == 0;
    // Taken before close and unlink, which may change errno.
    if (!ok) error = std::strerror(errno);
    if (close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    if (ok && rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with the directory.
    const std::string directoryPath = DirectoryOf(path);
    const int directory = open(directoryPath.empty() ? "." : directoryPath.c_str(), O_RDONLY | O_DIRECTORY);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
    return true;
}

void RemoveLeftoverTemporaries(const std::string& path) {
    const std::string directoryPath = DirectoryOf(path);
    const std::string prefix = TemporaryPrefix(path);
    DIR* directory = opendir(directoryPath.empty() ? "." : directoryPath.c_str());
    if (!directory) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(directory)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
        struct stat status;
        // The entry itself is judged, not what a link points to; a file 599 seconds old stays, one
        // of 600 goes.
        if (fstatat(dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            now - status.st_mtime >= LeftoverAgeSeconds)
            unlinkat(dirfd(directory), entry->d_name, 0);
    }
    closedir(directory);
}

bool KeepFileAside(const std::string& path, const std::string& asideName, std::string& keptAs, int& error) {
    // Tries asideName, then asideName.1 up to asideName.9; only a taken name leads on to the next,
    // while another error ends the search.
    for (int number = 0; number <= 9; ++number) {
        keptAs = number == 0 ? asideName : asideName + "." + std::to_string(number);
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, keptAs.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno != EEXIST) {
            error = errno;
            return false;
        }
    }
    error = EEXIST;
    return false;
}

FileLock::FileLock(const std::string& path, LockTaking taking) {
    // Without Wait a missing lock file is not created, and a lock held elsewhere makes flock fail
    // at once, so held_ stays false.
    const bool wait = taking == LockTaking::Wait;
    // O_NOFOLLOW: a link put in the lock file's place makes no file elsewhere.
    fd_ = open((path + ".lock").c_str(), O_RDWR | (wait ? O_CREAT : 0) | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd_ < 0) return;
    while (!held_) {
        if (flock(fd_, LOCK_EX | (wait ? 0 : LOCK_NB)) == 0)
            held_ = true;
        else if (errno != EINTR)
            return;
    }
}

FileLock::~FileLock() {
    // The flock goes with its descriptor, so there is no separate unlock.
    if (fd_ >= 0) close(fd_);
}
