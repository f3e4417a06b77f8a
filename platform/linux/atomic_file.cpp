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

// Writes `bytes` over the file itself, for a file whose other names must keep
// showing it or whose directory takes no temporary: in one write, then flushed.
bool WriteInPlace(const std::string& path, const void* bytes, std::size_t size, std::string& error) {
    // O_NONBLOCK: a FIFO put in the file's place since is not waited on.
    const int fd = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status;
    bool ok = fd >= 0 && fstat(fd, &status) == 0;
    if (ok && !S_ISREG(status.st_mode)) {
        errno = EINVAL;
        ok = false;
    }
    if (ok) {
        const ssize_t written = pwrite(fd, bytes, size, 0);
        if (written >= 0 && static_cast<std::size_t>(written) != size) errno = ENOSPC;
        ok = written >= 0 && static_cast<std::size_t>(written) == size &&
             (static_cast<std::size_t>(status.st_size) <= size || ftruncate(fd, static_cast<off_t>(size)) == 0) &&
             fsync(fd) == 0;
    }
    if (!ok) error = std::strerror(errno);
    if (fd >= 0 && close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

// Whether the player may write the file `status` describes at `path`. The
// permission bits count even for root, so a table made read-only stays so.
bool PlayerMayWrite(const std::string& path, const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

bool IsNullDevice(const struct stat& status) {
    struct stat null;
    return S_ISCHR(status.st_mode) && stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
           status.st_rdev == null.st_rdev;
}

// Writes `bytes` to a new temporary beside `path`, flushed to the disk; its
// name in `temporary`. False with errno set when that failed, leaving none.
bool WriteTemporary(const std::string& path, const void* bytes, std::size_t size, std::string& temporary) {
    temporary = DirectoryOf(path) + TemporaryPrefix(path) + std::to_string(getpid()) + "-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    fchmod(fd, 0644);
    bool ok = WriteAll(fd, static_cast<const char*>(bytes), size) && fsync(fd) == 0;
    int failure = errno;
    if (close(fd) != 0 && ok) {
        failure = errno;
        ok = false;
    }
    if (!ok) {
        unlink(temporary.c_str());
        errno = failure;
    }
    return ok;
}

// The rename itself reaches the disk with the directory.
void FlushDirectoryOf(const std::string& path) {
    const std::string directoryPath = DirectoryOf(path);
    const int directory = open(directoryPath.empty() ? "." : directoryPath.c_str(), O_RDONLY | O_DIRECTORY);
    if (directory >= 0) {
        fsync(directory);
        close(directory);
    }
}
}   // namespace

LinkedFile FileBehindLinks(const std::string& path) {
    LinkedFile linked{path, LinkFollowed};
    for (int depth = 0;; ++depth) {
        struct stat status;
        // Not there (yet): the save makes it, as the player's own.
        if (lstat(linked.file.c_str(), &status) != 0) return linked;
        if (!S_ISLNK(status.st_mode)) {
            // The table itself, not a link: the directory's permissions decide.
            if (depth == 0) return linked;
            if (IsNullDevice(status))
                linked.fault = LinkToNullDevice;
            else if (!S_ISREG(status.st_mode))
                linked.fault = LinkToNoRegularFile;
            else if (status.st_uid != geteuid())
                linked.fault = LinkToAnotherAccountsFile;
            return linked;
        }
        if (status.st_uid != geteuid()) {
            linked.fault = LinkOfAnotherAccount;
            return linked;
        }
        char target[PATH_MAX];
        const ssize_t length = readlink(linked.file.c_str(), target, sizeof target - 1);
        if (length <= 0 || depth == 40) {   // a chain that never ends
            linked.fault = LinkToNoRegularFile;
            return linked;
        }
        target[length] = '\0';
        linked.file = target[0] == '/' ? std::string(target) : DirectoryOf(linked.file) + target;
    }
}

bool ReplaceFileContents(const std::string& path, const void* bytes, std::size_t size, std::string& error) {
    struct stat status;
    const bool regular = lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    if (regular && !PlayerMayWrite(path, status)) {
        error = "it is read-only";
        return false;
    }
    if (regular && status.st_nlink > 1) return WriteInPlace(path, bytes, size, error);
    std::string temporary;
    if (!WriteTemporary(path, bytes, size, temporary)) {
        // A table the player may write in a directory they may not (as in /var/games).
        if (regular && (errno == EACCES || errno == EPERM)) return WriteInPlace(path, bytes, size, error);
        error = std::strerror(errno);
        return false;
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        unlink(temporary.c_str());
        return false;
    }
    FlushDirectoryOf(path);
    return true;
}

bool CreateFileContents(const std::string& path, const void* bytes, std::size_t size, std::string& error,
                        bool& nameTaken) {
    nameTaken = false;
    std::string temporary;
    if (!WriteTemporary(path, bytes, size, temporary)) {
        error = std::strerror(errno);
        return false;
    }
    // Never over a file of that name; where the file system has no such
    // rename, a second name made and the first removed do the same.
    const bool renamed = renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
    const bool made = renamed || (errno == EINVAL && link(temporary.c_str(), path.c_str()) == 0);
    if (!made) {
        nameTaken = errno == EEXIST;
        error = std::strerror(errno);
    }
    if (!renamed) unlink(temporary.c_str());
    if (made) FlushDirectoryOf(path);
    return made;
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
        if (fstatat(dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            now - status.st_mtime >= LeftoverAgeSeconds)
            unlinkat(dirfd(directory), entry->d_name, 0);
    }
    closedir(directory);
}

bool KeepFileAside(const std::string& path, const std::string& asideName, std::string& keptAs, int& error) {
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
    if (fd_ >= 0) close(fd_);
}
