#pragma once
#include <cstddef>
#include <string>

// The file a chain of symbolic links starting at `path` ends at: `path` itself
// when it is no link, the link's target when the chain is broken or too long
// to follow further.
std::string FileBehindLinks(const std::string& path);

// Replaces the file at `path` with `bytes` so that a crash leaves either the
// old file or the new one, never a part: the bytes go to a temporary file in
// the same directory, reach the disk, and are renamed over `path`. A file with
// other names (hard links) is written in place instead, so that every name
// keeps showing it. `path` names no link (see FileBehindLinks). False when
// that failed; `error` then says why and nothing was changed.
bool ReplaceFileContents(const std::string& path, const void* bytes, std::size_t size, std::string& error);

// Removes the temporary files a save killed part-way left beside `path`
// (regular files named "." + its name + ".tmp-..." that have not changed for
// a while). Only for a caller holding the FileLock of `path`, so that no save
// is under way.
void RemoveLeftoverTemporaries(const std::string& path);

// Moves the file at `path` aside to `asideName`, or when a file of that name
// is there already, to `asideName` + ".1", ".2" ... up to ".9", never over
// another file. True with the name used in `keptAs`; false with `error`
// saying why (ENOENT when `path` is gone).
bool KeepFileAside(const std::string& path, const std::string& asideName, std::string& keptAs, int& error);

// An advisory lock on the lock file `path` + ".lock"; released when the
// object goes. Without a lock file that can be opened (an unwritable
// directory) the lock is never held.
enum class LockTaking {
    Wait,        // makes a missing lock file and waits for the lock
    IfFreeNow,   // takes it only when the lock file is there and the lock free
};
class FileLock {
public:
    FileLock(const std::string& path, LockTaking taking);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return held_; }

private:
    [[maybe_unused]] int fd_ = -1;   // the lock file's; the browser's lock has none
    bool held_ = false;
};
