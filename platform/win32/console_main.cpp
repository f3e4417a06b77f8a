// The game is a windowed program, so it opens no console window of its own;
// started from a console (`zorvex --help`), it prints there. Output already
// going somewhere (a pipe, a file) stays where it goes.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace {
void ReopenOnConsole(DWORD which, FILE* stream, const char* mode) {
    const HANDLE handle = GetStdHandle(which);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN) return;
    if (std::freopen("CONOUT$", mode, stream)) setvbuf(stream, nullptr, _IONBF, 0);
}

const bool attached = [] {
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        ReopenOnConsole(STD_OUTPUT_HANDLE, stdout, "w");
        ReopenOnConsole(STD_ERROR_HANDLE, stderr, "w");
    }
    // Lines end in a bare newline as on Linux, so a playback's digests are the
    // same bytes on both (a console shows them the same).
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return true;
}();
}   // namespace
