#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdint>

#include "platform/atomic_file.h"
#include "platform/temporary_names.h"
#include "platform/win32/text.h"

namespace {
// Closes the handle on every way out.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE handle() const { return handle_; }
    bool close() {
        const bool ok = handle_ == INVALID_HANDLE_VALUE || CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return ok;
    }

private:
    HANDLE handle_;
};

bool WriteAll(HANDLE file, const char* bytes, std::size_t size) {
    while (size > 0) {
        const DWORD chunk = size > 1u << 30 ? 1u << 30 : DWORD(size);
        DWORD written = 0;
        if (!WriteFile(file, bytes, chunk, &written, nullptr) || written == 0) return false;
        bytes += written;
        size -= written;
    }
    return true;
}

// What ends a folder's part of a path here.
constexpr const char* PathSeparators = "/\\";

std::string DirectoryOf(const std::string& path) { return ::DirectoryOf(path, PathSeparators); }
std::string TemporaryPrefix(const std::string& path) { return ::TemporaryPrefix(path, PathSeparators); }

// A temporary this old is no save still under way on a stalled disk.
constexpr uint64_t LeftoverAgeSeconds = 10 * 60;
constexpr uint64_t FileTimeTicksPerSecond = 10'000'000;   // FILETIME counts 100 ns

uint64_t Ticks(const FILETIME& time) { return uint64_t(time.dwHighDateTime) << 32 | time.dwLowDateTime; }

std::string TemporarySuffix(unsigned attempt) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    uint64_t seed = GetTickCount64() * 2654435761u ^ uint64_t(GetCurrentProcessId()) << 20 ^ attempt * 40503u;
    std::string suffix = std::to_string(GetCurrentProcessId()) + "-";
    for (int i = 0; i < 6; ++i, seed /= 36) suffix += letters[seed % 36];
    return suffix;
}
}   // namespace

// Symbolic links on Windows need a privilege players do not have, and the
// game never makes one: the path is taken as it stands.
LinkedFile FileBehindLinks(const std::string& path) { return LinkedFile{path, LinkFollowed}; }

namespace {
// Writes `bytes` to a new temporary beside `path`, flushed to the disk; its
// name in `temporary`. False with `error` saying why, leaving none.
bool WriteTemporary(const std::string& path, const void* bytes, std::size_t size, std::wstring& temporary,
                    std::string& error) {
    HANDLE created = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; created == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temporary = WideText(DirectoryOf(path) + TemporaryPrefix(path) + TemporarySuffix(attempt));
        created = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    FileHandle file(created);
    if (file.handle() == INVALID_HANDLE_VALUE) {
        error = SystemErrorText(GetLastError());
        return false;
    }
    bool ok = WriteAll(file.handle(), static_cast<const char*>(bytes), size) && FlushFileBuffers(file.handle());
    if (!ok) error = SystemErrorText(GetLastError());
    if (!file.close() && ok) {
        error = SystemErrorText(GetLastError());
        ok = false;
    }
    if (!ok) DeleteFileW(temporary.c_str());
    return ok;
}

// Moves the temporary to `path`; write-through: the move has reached the disk when it returns.
bool MoveTemporary(const std::wstring& temporary, const std::string& path, DWORD how, std::string& error) {
    if (MoveFileExW(temporary.c_str(), WideText(path).c_str(), how | MOVEFILE_WRITE_THROUGH)) return true;
    const DWORD failure = GetLastError();
    error = SystemErrorText(failure);
    DeleteFileW(temporary.c_str());
    SetLastError(failure);
    return false;
}
}   // namespace

bool ReplaceFileContents(const std::string& path, const void* bytes, std::size_t size, std::string& error) {
    std::wstring temporary;
    // A read-only table is not replaced: the move over it is refused.
    return WriteTemporary(path, bytes, size, temporary, error) &&
           MoveTemporary(temporary, path, MOVEFILE_REPLACE_EXISTING, error);
}

bool CreateFileContents(const std::string& path, const void* bytes, std::size_t size, std::string& error,
                        bool& nameTaken) {
    std::wstring temporary;
    nameTaken = false;
    if (!WriteTemporary(path, bytes, size, temporary, error)) return false;
    // Without MOVEFILE_REPLACE_EXISTING a move never replaces a file.
    if (MoveTemporary(temporary, path, 0, error)) return true;
    nameTaken = GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS;
    return false;
}

void RemoveLeftoverTemporaries(const std::string& path) {
    const std::string directory = DirectoryOf(path);
    const std::string prefix = TemporaryPrefix(path);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(WideText(directory + prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    do {
        // Only files: a directory or a link of that name is not the game's.
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
            continue;
        const std::string name = Utf8Text(found.cFileName);
        if (name.compare(0, prefix.size(), prefix) != 0) continue;   // a match by its short 8.3 name
        const uint64_t written = Ticks(found.ftLastWriteTime);
        if (Ticks(now) >= written && Ticks(now) - written >= LeftoverAgeSeconds * FileTimeTicksPerSecond)
            DeleteFileW(WideText(directory + name).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

bool KeepFileAside(const std::string& path, const std::string& asideName, std::string& keptAs, int& error) {
    const std::wstring from = WideText(path);
    for (int number = 0; number <= 9; ++number) {
        keptAs = number == 0 ? asideName : asideName + "." + std::to_string(number);
        // Without MOVEFILE_REPLACE_EXISTING a move never replaces a file.
        if (MoveFileExW(from.c_str(), WideText(keptAs).c_str(), MOVEFILE_WRITE_THROUGH)) return true;
        error = NearestErrno(GetLastError());
        if (error != EEXIST) return false;
    }
    return false;
}

FileLock::FileLock(const std::string& path, LockTaking taking) {
    const bool wait = taking == LockTaking::Wait;
    // FILE_FLAG_OPEN_REPARSE_POINT: a link put in the lock file's place makes no file elsewhere.
    const HANDLE file =
        CreateFileW(WideText(path + ".lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, wait ? OPEN_ALWAYS : OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    // Kept as a C descriptor, as on Linux; closing it closes the handle and frees the lock.
    fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDWR | _O_NOINHERIT);
    if (fd_ < 0) {
        CloseHandle(file);
        return;
    }
    OVERLAPPED start{};
    held_ = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | (wait ? 0 : LOCKFILE_FAIL_IMMEDIATELY), 0, 1, 0, &start);
}

FileLock::~FileLock() {
    if (fd_ >= 0) _close(fd_);
}
