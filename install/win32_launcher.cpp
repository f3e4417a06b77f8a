// zorvex-launcher.exe, what the Start menu starts: the installed game played
// in the player's own folder, %LOCALAPPDATA%\Zorvex, where its high scores are
// kept, reading its data files where they are installed (as the Linux
// launcher does). Nothing is copied. Arguments go on to the game.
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
    // The installed folder, without its closing backslash, as a player would write it.
    std::wstring command = Quoted(here + L"zorvex.exe") + L" --data " + Quoted(here.substr(0, here.size() - 1));
    if (!play.empty()) {
        CreateDirectoryW(play.c_str(), nullptr);
        command += L" --directory " + Quoted(play);
    }
    int count = 0;
    if (wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) command += L" " + Quoted(arguments[i]);
        LocalFree(arguments);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        MessageBoxW(nullptr, L"zorvex.exe cannot be started: reinstall Zorvex.", L"Zorvex", MB_ICONERROR);
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(status);
}
