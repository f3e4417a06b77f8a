#include "platform/dialog_fonts.h"

#include <SDL.h>
#include <imgui.h>

#include <cstdint>
#include <vector>

#include "platform/data_file.h"

static_assert(sizeof(ImWchar) == sizeof(unsigned short));

namespace {
// Far more than any dialog font; a larger file is not one.
constexpr std::size_t MaxFontBytes = 32 << 20;

struct FontPlaces {
    const char* name;   // in fonts/ beside the program
    const char* debianPaths[2];
};
const FontPlaces Places[] = {
    {"LiberationSans-Regular.ttf",
     {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}},
    {"LiberationSans-Bold.ttf",
     {"/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
};

struct LoadedFonts {
    bool tried = false;
    bool good = false;
    std::string error;
    std::vector<uint8_t> bytes[2];
};
LoadedFonts loaded;

std::string ShippedFont(const char* name) {
    std::string path;
    if (char* base = SDL_GetBasePath()) {
#ifdef _WIN32
        path = std::string(base) + "fonts\\" + name;
#else
        path = std::string(base) + "fonts/" + name;
#endif
        SDL_free(base);
    }
    return path;
}

// A TrueType or OpenType font file starts with one of these tags.
bool LooksLikeFont(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12) return false;
    const uint32_t tag = uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
    return tag == 0x00010000 || tag == 0x74727565 /* true */ || tag == 0x4F54544F /* OTTO */;
}

ImFontConfig FontConfig(float pixels) {
    ImFontConfig config;
    config.PixelSnapH = true;
    config.OversampleH = 2;
    config.SizePixels = pixels;
    config.FontDataOwnedByAtlas = false;   // the bytes stay here for the next rebuild
    return config;
}

// The first place of the font that holds a file, read; else the fault of the
// first place, which is where the player looks.
bool ReadFont(const FontPlaces& places, std::vector<uint8_t>& bytes, std::string& error) {
    std::vector<std::string> paths{ShippedFont(places.name)};
#ifndef _WIN32
    for (const char* path : places.debianPaths) paths.emplace_back(path);
#endif
    std::string firstFault;
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        const DataFileFault fault = ReadDataFile(path.c_str(), MaxFontBytes, bytes);
        if (fault == DataFileReadOk && LooksLikeFont(bytes)) return true;
        if (firstFault.empty())
            firstFault = path + " " + (fault == DataFileReadOk ? "is not a font" : DescribeDataFileFault(fault));
    }
    error = "the dialog font " + firstFault;
    return false;
}

// Whether Dear ImGui can build the fonts, tried in an atlas of its own.
bool Builds(std::string& error) {
    ImFontAtlas trial;
    for (std::vector<uint8_t>& bytes : loaded.bytes) {
        ImFontConfig config = FontConfig(13);
        trial.AddFontFromMemoryTTF(bytes.data(), static_cast<int>(bytes.size()), 13, &config);
    }
    if (trial.Build()) return true;
    error = "Dear ImGui cannot build the dialog fonts";
    return false;
}
}   // namespace

bool LoadDialogFonts(std::string& error) {
    if (!loaded.tried) {
        loaded.tried = true;
        loaded.good = ReadFont(Places[DialogFontRegular], loaded.bytes[DialogFontRegular], loaded.error) &&
                      ReadFont(Places[DialogFontBold], loaded.bytes[DialogFontBold], loaded.error) &&
                      Builds(loaded.error);
    }
    error = loaded.error;
    return loaded.good;
}

ImFont* AddDialogFont(DialogFontStyle style, float pixels, const unsigned short* glyphRanges) {
    std::string error;
    if (!LoadDialogFonts(error)) return nullptr;
    std::vector<uint8_t>& bytes = loaded.bytes[style];
    ImFontConfig config = FontConfig(pixels);
    return ImGui::GetIO().Fonts->AddFontFromMemoryTTF(bytes.data(), static_cast<int>(bytes.size()), pixels, &config,
                                                      glyphRanges);
}
