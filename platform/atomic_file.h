#pragma once
#include <cstddef>
#include <string>

// Where a chain of symbolic links starting at `path` leads. The game follows a
// link only while the links and the file they end at are the player's own, as
// the kernel's protected_symlinks would in a directory everyone may write: no
// other account can make the game write through a link of theirs.
enum LinkFault {
    LinkFollowed,                // `file` is the one to read and write (`path` itself when it is no link)
    LinkOfAnotherAccount,        // a link in the chain is not the player's
    LinkToAnotherAccountsFile,   // the file it ends at is not the player's
    LinkToNoRegularFile,         // it ends at a folder, a device or a FIFO, or never ends
    LinkToNullDevice,            // it ends at /dev/null: the player keeps nothing there
};
struct LinkedFile {
    std::string file;   // the file the chain ends at, or the link where it was left
    LinkFault fault = LinkFollowed;
};
LinkedFile FileBehindLinks(const std::string& path);

// Replaces the file at `path` with `bytes` so that a crash leaves either the
// old file or the new one, never a part: the bytes go to a temporary file in
// the same directory, reach the disk, and are renamed over `path`. A file with
// other names (hard links) is written in place instead, so that every name
// keeps showing it, and so is a writable file in a directory the player may
// not write (no temporary can be made there): with one write and a flush. A
// file the player may not write (a table made read-only) is not replaced.
// `path` names no link (see FileBehindLinks). False when that failed; `error`
// then says why and nothing was changed.
bool ReplaceFileContents(const std::string& path, const void* bytes, std::size_t size, std::string& error);

// Writes `bytes` as a new file at `path` as ReplaceFileContents does, through
// a temporary and a rename, but never over a file already there: false with
// `nameTaken` set when there is one, false with `error` saying why when the
// write failed, leaving no part of the file behind.
bool CreateFileContents(const std::string& path, const void* bytes, std::size_t size, std::string& error,
                        bool& nameTaken);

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
