// zorvex-assets: makes the game's data files, the pictures built into the
// program, and previews for looking and listening.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/builtin_source_writer.h"
#include "tools/byte_writer.h"
#include "tools/desktop_icons.h"
#include "tools/game_data.h"
#include "tools/lettering.h"

// Exits with 2 for wrong usage, 1 when fonts are lacking or writing fails, and 0 on success.
int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when it exists. A new mode has to be
    // added both here and in the chain below, where the last branch takes whatever is left, at
    // present only builtin.
    if (argc != 3 || (std::strcmp(argv[1], "data") != 0 && std::strcmp(argv[1], "builtin") != 0 &&
                      std::strcmp(argv[1], "preview") != 0 && std::strcmp(argv[1], "icons") != 0)) {
        std::fprintf(stderr,
                     "usage: zorvex-assets data DIRECTORY      the data files zorvex.p01 .. zorvex.p20\n"
                     "       zorvex-assets builtin FILE.cpp    the pictures built into the program\n"
                     "       zorvex-assets preview DIRECTORY   pictures, screens, effects and the song to look at\n"
                     "       zorvex-assets icons DIRECTORY     the icon for the desktop, at every size\n");
        return 2;
    }
    // Checked for every mode before any output is started.
    if (!FontsAvailable()) return 1;
    const std::string mode = argv[1], target = argv[2];
    bool ok = false;
    if (mode == "data")
        ok = WriteGameData(target);
    else if (mode == "preview")
        ok = WritePreviews(target);
    else if (mode == "icons")
        ok = WriteDesktopIcons(target);
    else {
        std::string source = BuiltinSource(BuiltinPictures());
        ok = WriteFileBytes(target, std::vector<uint8_t>(source.begin(), source.end()));
    }
    return ok ? 0 : 1;
}
