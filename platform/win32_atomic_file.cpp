/*
 * Replaces, moves and cleans up files so that a reader of the target name does not meet
 * half-written contents. ReplaceFileContents writes a temporary beside the target, flushes and
 * closes it, and only then moves it over the target. RemoveLeftoverTemporaries finds temporaries
 * that an interrupted run left behind, by the same name pattern that TemporarySuffix produces.
 */
#include <windows.h>

#include <cctype>
#include <cstring>

#include "platform/atomic_file.h"
#include "platform/win32_text.h"

namespace {
// Closes the handle on every way out.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE handle() const { return handle_; }
    // The handle is forgotten after the first close, so the destructor does nothing after an
    // explicit one; closing an empty holder counts as success.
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
        // WriteFile takes a 32-bit count, so larger data goes in pieces of at most 1 GiB: 2.5 GiB
        // takes at least three writes.
        const DWORD chunk = size > 1u << 30 ? 1u << 30 : DWORD(size);
        DWORD written = 0;
        if (!WriteFile(file, bytes, chunk, &written, nullptr) || written == 0) return false;
        bytes += written;
        size -= written;
    }
    return true;
}

// The directory part of `path`, with its separator, or "" for a bare name.
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Six letters or digits after the name and a dot, as the game's temporaries have.
constexpr std::size_t TemporarySuffixLength = 6;
// Must accept whatever TemporarySuffix makes, or leftovers would stay on disk: "a1b2c3" passes,
// "old" and "a-b2c3" do not.
bool IsTemporarySuffix(const std::string& suffix) {
    if (suffix.size() != TemporarySuffixLength) return false;
    for (const char c : suffix)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Writes the seed's six lowest base-36 digits, lowest first: a seed of 37 gives "bbaaaa". The
// attempt number alters the seed, so a retry after a collision tries another name.
std::string TemporarySuffix(unsigned attempt) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    uint64_t seed = GetTickCount64() * 2654435761u ^ uint64_t(GetCurrentProcessId()) << 20 ^ attempt * 40503u;
    std::string suffix;
    for (std::size_t i = 0; i < TemporarySuffixLength; ++i, seed /= 36) suffix += letters[seed % 36];
    return suffix;
}
}   // namespace

bool ReplaceFileContents(const char* path, const void* bytes, std::size_t size, std::string& error) {
    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; created == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        temporary = WideText(std::string(path) + "." + TemporarySuffix(attempt));
        // CREATE_NEW fails on an existing name rather than overwriting it; only that failure is
        // worth another suffix, any other ends the loop.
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
    // close() stands first so that it runs even after a failed write: the file was opened without
    // sharing, and an open handle would block the move and the delete below. Testing `ok` keeps
    // the first error's text.
    if (!file.close() && ok) {
        error = SystemErrorText(GetLastError());
        ok = false;
    }
    // Write-through: the move has reached the disk when it returns.
    if (ok &&
        !MoveFileExW(temporary.c_str(), WideText(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = SystemErrorText(GetLastError());
        ok = false;
    }
    if (!ok) DeleteFileW(temporary.c_str());
    return ok;
}

MoveResult MoveFileOver(const char* from, const char* to, std::string& error) {
    // Unlike rename on POSIX, a plain move on Windows refuses to replace a file.
    if (MoveFileExW(WideText(from).c_str(), WideText(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return FileMoved;
    const DWORD code = GetLastError();
    // A missing source has its own result and leaves `error` untouched, so callers can tell it
    // from a failed move.
    if (code == ERROR_FILE_NOT_FOUND) return MoveSourceMissing;
    error = SystemErrorText(code);
    return MoveFailed;
}

void RemoveLeftoverTemporaries(const char* path) {
    const std::string directory = DirectoryOf(path);
    const std::string prefix = std::string(path).substr(directory.size()) + ".";
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(WideText(std::string(path) + ".*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        // The search returns bare names, so `directory` is put back before deleting. The pattern
        // can match more than it seems to, which is why prefix and suffix are checked again: for
        // "hi.dat", "hi.dat.a1b2c3" goes and "hi.dat.old" stays.
        const std::string name = Utf8Text(found.cFileName);
        // Only files: a directory or a link of that name is not the game's.
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE))
            continue;
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            IsTemporarySuffix(name.substr(prefix.size())))
            DeleteFileW(WideText(directory + name).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}
