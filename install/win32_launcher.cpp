// zorvex-launcher.exe, what the Start menu starts: the installed game played
// in the player's own folder, %LOCALAPPDATA%\Zorvex, where its high scores are
// kept, with the installed data files copied in when they are new or changed
// (as the Linux launcher plays in XDG_DATA_HOME). Arguments go on to the game.
#include <windows.h>
// shlobj.h needs the types windows.h declares.
#include <shlobj.h>

#include <string>
#include <vector>

namespace {
// The result keeps its trailing backslash, so a file name can be appended directly:
// C:\Games\zorvex-launcher.exe gives C:\Games\.
std::wstring ProgramDirectory() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) return L".\\";
        // A path that does not fit is cut off and the returned length equals the buffer size, so
        // only a smaller length proves it whole; otherwise the buffer doubles and the call is
        // repeated.
        if (length < path.size()) break;
        path.resize(path.size() * 2);
    }
    std::wstring directory(path.data());
    return directory.substr(0, directory.find_last_of(L'\\') + 1);
}

// Empty when the system gives no folder; wWinMain then copies nothing and passes no --directory.
// There is no trailing backslash here, unlike ProgramDirectory.
std::wstring PlayDirectory() {
    wchar_t* local = nullptr;
    std::wstring directory;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &local) == S_OK) directory = local;
    // The buffer is to be freed whether or not the call succeeded, and freeing null does nothing.
    CoTaskMemFree(local);
    return directory.empty() ? std::wstring() : directory + L"\\Zorvex";
}

std::vector<char> Contents(const std::wstring& path) {
    std::vector<char> bytes;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    LARGE_INTEGER size;
    // The limit of 64 MiB also keeps the size within a DWORD for ReadFile.
    if (GetFileSizeEx(file, &size) && size.QuadPart < (64 << 20)) {
        bytes.resize(size_t(size.QuadPart));
        DWORD got = 0;
        // A partial read counts as a failure, so callers get the whole file or nothing.
        if (!ReadFile(file, bytes.data(), DWORD(bytes.size()), &got, nullptr) || got != bytes.size()) bytes.clear();
    }
    CloseHandle(file);
    return bytes;
}

void CopyDataFiles(const std::wstring& from, const std::wstring& to) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((from + L"zorvex.p*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring source = from + found.cFileName, target = to + L"\\" + found.cFileName;
        // A missing target reads as empty and so differs from a source with content, which is then
        // copied; FALSE lets the copy replace an older target.
        if (Contents(source) != Contents(target)) CopyFileW(source.c_str(), target.c_str(), FALSE);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// The argument quoted as the C runtime splits a command line.
std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character is known: before a quote, n of them
        // become 2n + 1, the last escaping the quote; before anything else they stay as they are.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}
}   // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::wstring here = ProgramDirectory();
    const std::wstring play = PlayDirectory();
    std::wstring command = Quoted(here + L"zorvex.exe");
    if (!play.empty()) {
        CreateDirectoryW(play.c_str(), nullptr);
        CopyDataFiles(here, play);
        command += L" --directory " + Quoted(play);
    }
    int count = 0;
    if (wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
        // Entry 0 is the launcher itself, so it is skipped.
        for (int i = 1; i < count; ++i) command += L" " + Quoted(arguments[i]);
        LocalFree(arguments);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, hence the modifiable data() and not a
    // constant string.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        MessageBoxW(nullptr, L"zorvex.exe cannot be started: reinstall Zorvex.", L"Zorvex", MB_ICONERROR);
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    // Stays 1, a failure, if the game's exit code cannot be read.
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(status);
}
