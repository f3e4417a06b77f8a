// The safe save in the browser's play directory. The in-memory file system
// has rename and fsync but neither renameat2 nor link, and the page is the
// only thread: a save runs from its first byte to its rename with nothing
// in between, and only then is written through to IndexedDB. So a tab closed
// at any moment leaves IndexedDB with the old table or the new one, never a
// temporary; and a table damaged there is kept aside under a free name as on
// Linux. The lock stands for another tab: taking it reads the play directory
// afresh from IndexedDB, so a save enters its score into what the other
// tab saved.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/temporary_names.h"
#include "platform/web/play_directory.h"

namespace {
bool WriteAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool Exists(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

// The bytes in a new temporary beside `path`, put in its place by `place`,
// then written through to IndexedDB.
bool SaveThroughTemporary(const std::string& path, const void* bytes, std::size_t size, std::string& error,
                          bool (*place)(const std::string& temporary, const std::string& path)) {
    std::string temporary = DirectoryOf(path, "/") + TemporaryPrefix(path, "/") + std::to_string(getpid()) + "-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, static_cast<const char*>(bytes), size);
    const int writeFailure = errno;
    close(fd);
    if (!written || !place(temporary, path)) {
        error = std::strerror(written ? errno : writeFailure);
        unlink(temporary.c_str());
        return false;
    }
    if (!PersistPlayDirectory()) {
        error = "the browser's storage did not take it";
        return false;
    }
    return true;
}

bool RenameOver(const std::string& temporary, const std::string& path) {
    return rename(temporary.c_str(), path.c_str()) == 0;
}

// Nothing runs between the look and the rename: the page is the only thread.
bool RenameBesideOthers(const std::string& temporary, const std::string& path) {
    if (!Exists(path)) return rename(temporary.c_str(), path.c_str()) == 0;
    errno = EEXIST;
    return false;
}
}   // namespace

// Nothing makes links in the page's play directory.
LinkedFile FileBehindLinks(const std::string& path) { return LinkedFile{path, LinkFollowed}; }

bool ReplaceFileContents(const std::string& path, const void* bytes, std::size_t size, std::string& error) {
    return SaveThroughTemporary(path, bytes, size, error, RenameOver);
}

bool CreateFileContents(const std::string& path, const void* bytes, std::size_t size, std::string& error,
                        bool& nameTaken) {
    nameTaken = Exists(path);
    return !nameTaken && SaveThroughTemporary(path, bytes, size, error, RenameBesideOthers);
}

// A temporary lives only within one save, never written through: none is left.
void RemoveLeftoverTemporaries(const std::string&) {}

bool KeepFileAside(const std::string& path, const std::string& asideName, std::string& keptAs, int& error) {
    if (!Exists(path)) {
        error = ENOENT;
        return false;
    }
    for (int number = 0; number <= 9; ++number) {
        keptAs = number == 0 ? asideName : asideName + "." + std::to_string(number);
        if (Exists(keptAs)) continue;
        if (rename(path.c_str(), keptAs.c_str()) != 0) {
            error = errno;
            return false;
        }
        if (!PersistPlayDirectory()) {
            error = EIO;
            return false;
        }
        return true;
    }
    error = EEXIST;
    return false;
}

// No lock file is opened: reading IndexedDB afresh is the lock here.
FileLock::FileLock(const std::string&, LockTaking) : held_(RefreshPlayDirectory()) {}

FileLock::~FileLock() {}   // no lock file to close
