#pragma once
#include <string>

struct ImFont;

// The dialogs' two fonts, read whole through the game's own file layer (which
// opens UTF-8 paths on every system, so a game in a folder of any name finds
// them) and handed to Dear ImGui as bytes: Dear ImGui never opens a file.
enum DialogFontStyle { DialogFontRegular, DialogFontBold };

// Reads both fonts once, from fonts/ beside the program (where the Windows
// game ships them), else, except on Windows, from their Debian places, and
// checks that Dear ImGui can build them. False with `error`, one line naming
// the file and the fault, when a font cannot be read or is not a font.
bool LoadDialogFonts(std::string& error);

// Adds the style's font at `pixels` to the current Dear ImGui atlas, with the
// characters of `glyphRanges`; loads the fonts first when they are not yet.
// Null when they cannot be loaded.
ImFont* AddDialogFont(DialogFontStyle style, float pixels, const unsigned short* glyphRanges);
