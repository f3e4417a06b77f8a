/*
 * Generates the game's pictures, sounds and song and writes them either as numbered data files or
 * as previews in common formats. Both routes build their pictures with MakePictures, so the
 * previews show the same indexed pictures as the data. The writers return false on failure and
 * leave earlier files in place.
 */
#include "tools/game_data.h"

#include <vector>

#include "tools/bitmap_writer.h"
#include "tools/byte_writer.h"
#include "tools/dialog_pictures.h"
#include "tools/level_pictures.h"
#include "tools/menu_picture.h"
#include "tools/mids_writer.h"
#include "tools/palette_plan.h"
#include "tools/screen_previews.h"
#include "tools/song.h"
#include "tools/sound_effects.h"
#include "tools/sprite_sheet.h"
#include "tools/wave_writer.h"

namespace {

struct Pictures {
    IndexedPicture menu = MenuPicture();
    // IndexedPicture has no default constructor, so an empty picture holds the place until
    // MakePictures assigns the sheet.
    IndexedPicture sheet{0, 0};
    std::vector<IndexedPicture> levels;
};

Pictures MakePictures() {
    Pictures p;
    std::vector<Canvas> canvases = LevelCanvases();
    // All the level canvases must exist before the palette, whose shared colours are chosen from
    // them together. The sheet and each level are then mapped into this one table.
    ColourTable palette = GamePalette(LevelColours(canvases));
    p.sheet = SpriteSheet(palette);
    for (const Canvas& canvas : canvases) p.levels.push_back(LevelPicture(canvas, palette));
    return p;
}

// Pads to two digits: 3 gives zorvex.p03, 14 gives zorvex.p14.
std::string DataFile(const std::string& directory, int number) {
    return directory + "/zorvex.p" + (number < 10 ? "0" : "") + std::to_string(number);
}

}   // namespace

bool WriteGameData(const std::string& directory) {
    // The song first: it is quick, so a directory that cannot be written fails at once.
    if (!WriteFileBytes(DataFile(directory, 1), MidsBytes(MenuSong()))) return false;
    std::vector<std::vector<int16_t>> effects = SoundEffects();
    // The eleven effects take numbers 3 to 13, just below the level pictures, which start at 14;
    // another effect would collide with the first level's file.
    for (int i = 0; i < EffectCount; ++i)
        if (!WriteFileBytes(DataFile(directory, 3 + i), WaveBytes(effects[i]))) return false;
    Pictures p = MakePictures();
    if (!WriteFileBytes(DataFile(directory, 2), BitmapBytes(p.menu))) return false;
    for (int i = 0; i < LevelPictureCount; ++i)
        if (!WriteFileBytes(DataFile(directory, 14 + i), BitmapBytes(p.levels[i]))) return false;
    return WriteFileBytes(DataFile(directory, 20), BitmapBytes(p.sheet));
}

// The effects in their data files' order, named for when the game plays them.
constexpr const char* EffectPreviewNames[] = {
    "ball-bounce", "trail-closed", "arrow-blocked", "ball-on-trail",  "ball-meets-arrow", "bug-meets-arrow",
    "interrupt",   "menu-choice",  "back-to-menu",  "level-complete", "game-over",
};
// WritePreviews indexes the names by effect number, so a shorter list would be read past its end.
static_assert(std::size(EffectPreviewNames) == EffectCount);

bool WritePreviews(const std::string& directory) {
    Pictures p = MakePictures();
    // Once a write fails, `ok` short-circuits the later conversions and writes, though the loops
    // still run and the remaining pictures and sounds are still generated.
    bool ok = WriteFileBytes(directory + "/menu-picture.ppm", PreviewBytes(p.menu)) &&
              WriteFileBytes(directory + "/sprite-sheet.ppm", PreviewBytes(p.sheet));
    for (int i = 0; i < LevelPictureCount; ++i)
        ok = ok && WriteFileBytes(directory + "/level-" + std::to_string(i) + ".ppm", PreviewBytes(p.levels[i]));
    for (const NumberedPicture& b : BuiltinPictures())
        ok = ok && WriteFileBytes(directory + "/builtin-" + std::to_string(b.id) + "-" + b.name + ".ppm",
                                  PreviewBytes(b.picture));
    for (const NamedScreen& screen : ScreenPreviews(p.menu, p.sheet, p.levels))
        ok = ok && WriteFileBytes(directory + "/screen-" + screen.name + ".ppm", PreviewBytes(screen.picture));
    std::vector<std::vector<int16_t>> effects = SoundEffects();
    // Preview numbers count from 0, data files from 3: effect-0-ball-bounce.wav holds the same
    // samples as zorvex.p03.
    for (int i = 0; i < EffectCount; ++i)
        ok = ok && WriteFileBytes(directory + "/effect-" + std::to_string(i) + "-" + EffectPreviewNames[i] + ".wav",
                                  WaveBytes(effects[i]));
    return ok && WriteFileBytes(directory + "/song.mid", StandardMidiBytes(MenuSong()));
}
