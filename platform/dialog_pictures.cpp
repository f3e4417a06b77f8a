/*
 * Turns built-in bitmaps into SDL textures and keeps each under its id, so a picture is decoded,
 * made see-through and scaled once, then drawn from the map until forget() empties it.
 */
#include "platform/dialog_pictures.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "pages/area_scaling.h"
#include "resources/builtin_pictures.h"

namespace {
constexpr uint32_t DialogFace = 0xC0C0C0;   // ARGB without its alpha

SDL_Surface* LoadPicture(int id) {
    const BuiltinPicture* bitmap = FindBuiltinPicture(id);
    SDL_Surface* loaded =
        bitmap ? SDL_LoadBMP_RW(SDL_RWFromConstMem(bitmap->bytes, static_cast<int>(bitmap->size)), 1) : nullptr;
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    return surface;
}
}   // namespace

// References returned by at() dangle after this. The destructor runs it too, so the renderer must
// still exist then.
void DialogPictures::forget() {
    for (auto& [id, shown] : shown_)
        if (shown.texture) SDL_DestroyTexture(shown.texture);
    shown_.clear();
}

const DialogPictures::Shown& DialogPictures::at(int id, float scale) {
    auto found = shown_.find(id);
    // The scale is not part of the key: a hit returns the size made for the earlier scale, hence
    // forget() before a change.
    if (found != shown_.end()) return found->second;
    Shown shown{};
    SDL_Surface* surface = LoadPicture(id);
    if (surface && SDL_LockSurface(surface) == 0) {
        auto* pixels = static_cast<uint32_t*>(surface->pixels);
        const int width = surface->w, height = surface->h;
        // Clears the alpha, 0xFFC0C0C0 becoming 0x00C0C0C0, which blending then leaves undrawn.
        for (int i = 0; i < width * height; ++i)
            if ((pixels[i] & 0xFFFFFF) == DialogFace) pixels[i] = DialogFace;   // transparent
        shown.width = std::round(static_cast<float>(width) * scale);
        shown.height = std::round(static_cast<float>(height) * scale);
        // At 2 a 33-pixel-wide picture keeps a 33-wide texture drawn 66 wide; at 1.5 the texture
        // itself is made 50 wide (49.5 rounded).
        const bool whole = scale == std::floor(scale);
        const int textureWidth = whole ? width : static_cast<int>(shown.width);
        const int textureHeight = whole ? height : static_cast<int>(shown.height);
        const std::vector<uint32_t> filled =
            whole ? std::vector<uint32_t>()
                  : ScaleByArea(pixels, width, height, static_cast<int>(std::ceil(scale)), textureWidth, textureHeight);
        shown.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, textureWidth,
                                          textureHeight);
        if (shown.texture) {
            SDL_SetTextureBlendMode(shown.texture, SDL_BLENDMODE_BLEND);
            SDL_UpdateTexture(shown.texture, nullptr, whole ? pixels : filled.data(), textureWidth * 4);
        }
        SDL_UnlockSurface(surface);
    }
    if (surface) SDL_FreeSurface(surface);
    // Failures are stored as well, with a null texture, so a missing picture is not looked up at
    // every draw.
    return shown_[id] = shown;
}
