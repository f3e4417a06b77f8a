#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "pages/page_changes.h"
#include "pages/page_fill.h"
#include "platform/window.h"

// Shows pages on an SDL surface (the window's): scaled by the largest whole
// factor that fits or filling the surface (PictureFor says which for the
// scale asked), centred on black, and at the cost of what changed: only
// the areas that differ from the page shown last are converted through the
// palette and scaled. A new palette, a new surface size or format, or
// `redrawAll` draws everything again, the black borders included.
class SurfacePresenter {
public:
    // `requestedScale` as the player gave it: 0, a whole scale or FillScale.
    explicit SurfacePresenter(int requestedScale = 0) : requestedScale_(requestedScale) {}
    ~SurfacePresenter();
    SurfacePresenter(const SurfacePresenter&) = delete;
    SurfacePresenter& operator=(const SurfacePresenter&) = delete;

    // Draws `page` through `palette` (256 entries) onto `target`; `drawn` gets
    // the rectangles of `target` that changed, none when the page did not.
    // With `within`, the page differs from the one drawn last only inside those
    // areas, and nothing else is compared. False when `target` cannot be drawn on.
    bool draw(SDL_Surface* target, const uint8_t* page, const Rgb* palette, std::vector<SDL_Rect>& drawn,
              const std::vector<PageArea>* within = nullptr);
    // Where pages go on a surface of that size.
    PagePicture pictureFor(int width, int height) const;
    // The next draw covers the whole surface (after an expose, say, or a dialog).
    void redrawAll() { redrawAll_ = true; }

private:
    bool prepare(SDL_Surface* target, const Rgb* palette);
    void drawArea(SDL_Surface* target, const uint8_t* page, PageArea area, SDL_Rect& drawnRect);

    PageChanges changes_;
    Rgb palette_[256] = {};
    uint32_t lookup_[256] = {};
    // Surfaces the page cannot be scaled into directly (not 32 bits a pixel,
    // or smaller than a page) get it through a true-colour copy and SDL's blitter.
    SDL_Surface* staging_ = nullptr;
    bool direct_ = true;
    int width_ = 0, height_ = 0;
    uint32_t format_ = 0;
    int requestedScale_ = 0;
    int scale_ = 1, left_ = 0, top_ = 0;
    // Filling, the changed areas are converted at 1x into `converted_`, the
    // whole page kept current there, and filtered from it onto the surface:
    // the picture pixels at an area's edges also read a page pixel beside it.
    bool filling_ = false;
    PageFillFilter filter_;
    std::vector<uint32_t> converted_;
    bool redrawAll_ = true;
};
