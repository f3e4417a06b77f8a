// zorvex-assets: makes the game's data files, the pictures built into the
// program, and previews for looking and listening.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/builtin_source_writer.h"
#include "tools/byte_writer.h"
#include "tools/game_data.h"
#include "tools/lettering.h"
#include "tools/png_writer.h"

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "data") != 0 && std::strcmp(argv[1], "builtin") != 0 &&
                      std::strcmp(argv[1], "preview") != 0 && std::strcmp(argv[1], "icon") != 0)) {
        std::fprintf(stderr,
                     "usage: zorvex-assets data DIRECTORY      the data files zorvex.p01 .. zorvex.p20\n"
                     "       zorvex-assets builtin FILE.cpp    the pictures built into the program\n"
                     "       zorvex-assets preview DIRECTORY   pictures, screens, effects and the song to look at\n"
                     "       zorvex-assets icon FILE.png       the window icon for the desktop\n");
        return 2;
    }
    if (!FontsAvailable()) return 1;
    const std::string mode = argv[1], target = argv[2];
    bool ok = false;
    if (mode == "data") ok = WriteGameData(target);
    else if (mode == "preview") ok = WritePreviews(target);
    else if (mode == "icon") {
        for (const NumberedPicture& numbered : BuiltinPictures())
            if (numbered.id == 102) ok = WriteFileBytes(target, PngBytes(numbered.picture));   // the window icon
    } else {
        std::string source = BuiltinSource(BuiltinPictures());
        ok = WriteFileBytes(target, std::vector<uint8_t>(source.begin(), source.end()));
    }
    return ok ? 0 : 1;
}
