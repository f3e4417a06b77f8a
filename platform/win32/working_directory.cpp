/*
 * Resolves and enters directories through Windows' wide calls, and decides whether two names lead
 * to one file. Names come in as UTF-8 and pass through WideText on the way to the system.
 * NamesSameFile first compares what the disk says of both files, and falls back to comparing
 * resolved paths when either cannot be opened or queried.
 */
#include <windows.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/win32/text.h"
#include "platform/working_directory.h"

std::string AbsolutePath(const std::string& path) {
    if (path.empty()) return path;
    const std::wstring wide = WideText(path);
    const DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (length == 0) return path;
    std::vector<wchar_t> absolute(length);
    const DWORD written = GetFullPathNameW(wide.c_str(), length, absolute.data(), nullptr);
    // The measuring call counts the terminator, the filling call does not: for C:\a they return 5
    // and 4. A result of `length` or more means the path no longer fitted, and the name is
    // returned unchanged.
    return written == 0 || written >= length ? path : Utf8Text(std::wstring(absolute.data(), written));
}

bool EnterDirectory(const std::string& path, std::string& error) {
    if (SetCurrentDirectoryW(WideText(path).c_str())) return true;
    error = SystemErrorText(GetLastError());
    return false;
}

namespace {
// The volume and the file's number on it, which every name of one file shares.
bool FileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& identity) {
    // Access 0 is enough to query a file's identity without asking to read it;
    // FILE_FLAG_BACKUP_SEMANTICS lets the call open directories too.
    const HANDLE file = CreateFileW(WideText(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool known = GetFileInformationByHandle(file, &identity);
    CloseHandle(file);
    return known;
}
}   // namespace

bool NamesSameFile(const std::string& a, const std::string& b) {
    BY_HANDLE_FILE_INFORMATION first, second;
    if (FileIdentity(a, first) && FileIdentity(b, second))
        return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
               first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
    // weakly_canonical resolves the part of the path that exists and keeps the rest, so a file not
    // yet created still gets a comparable place.
    const auto place = [](const std::string& path, std::wstring& placed) {
        std::error_code failure;
        placed = std::filesystem::weakly_canonical(std::filesystem::absolute(WideText(path), failure), failure)
                     .make_preferred()
                     .wstring();
        return !failure;
    };
    // Names on Windows are the same whatever their letters' case.
    std::wstring left, right;
    return place(a, left) && place(b, right) &&
           CompareStringOrdinal(left.c_str(), int(left.size()), right.c_str(), int(right.size()), TRUE) == CSTR_EQUAL;
}
