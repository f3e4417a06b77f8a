/*
 * Makes paths absolute and changes the current directory through Windows' wide calls, converting
 * from and to UTF-8 on the way.
 */
#include <windows.h>

#include <vector>

#include "platform/win32_text.h"
#include "platform/working_directory.h"

std::string AbsolutePath(const std::string& path) {
    if (path.empty()) return path;
    const std::wstring wide = WideText(path);
    const DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (length == 0) return path;
    std::vector<wchar_t> absolute(length);
    const DWORD written = GetFullPathNameW(wide.c_str(), length, absolute.data(), nullptr);
    // `length` includes the terminator and `written` does not, so a full result is shorter than
    // `length`; otherwise the caller gets its own path back.
    return written == 0 || written >= length ? path : Utf8Text(std::wstring(absolute.data(), written));
}

bool EnterDirectory(const std::string& path, std::string& error) {
    if (SetCurrentDirectoryW(WideText(path).c_str())) return true;
    error = SystemErrorText(GetLastError());
    return false;
}
