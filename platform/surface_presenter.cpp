/*
 * Draws an 8-bit page onto an SDL surface, repainting only what changed. Each draw first lets
 * prepare settle the geometry and colour table, then asks the change tracker for the differing
 * areas and passes each to drawArea. An area takes one of three paths: filtered from a 32-bit copy
 * of the page, scaled straight into the surface, or blitted through a staging surface.
 */
#include "platform/surface_presenter.h"

#include <algorithm>
#include <cstring>

#include "pages/page_conversion.h"

SurfacePresenter::~SurfacePresenter() {
    if (staging_) SDL_FreeSurface(staging_);
}

PagePicture SurfacePresenter::pictureFor(int width, int height) const {
    // SDL's blitter, for the staging copy of a surface smaller than a page, scales by whole numbers only.
    return width >= PageWidth && height >= PageHeight ? PictureFor(requestedScale_, width, height)
                                                      : WholePicture(width, height);
}

// Follows the surface's size and format and the palette; true when all of the
// page must be drawn again.
bool SurfacePresenter::prepare(SDL_Surface* target, const Rgb* palette) {
    bool redraw = redrawAll_;
    if (target->w != width_ || target->h != height_ || target->format->format != format_) {
        width_ = target->w;
        height_ = target->h;
        format_ = target->format->format;
        // Direct drawing writes four-byte pixels and needs room for the page at 1x or more.
        direct_ = target->format->BytesPerPixel == 4 && width_ >= PageWidth && height_ >= PageHeight;
        const PagePicture picture = direct_ ? pictureFor(width_, height_) : WholePicture(width_, height_);
        // The scale comes in eighths: 16 gives scale_ 2 and no filling, while 20 is two and a half
        // times, so filling_ is set and scale_ goes unused.
        scale_ = picture.eighths / 8;
        left_ = picture.left;
        top_ = picture.top;
        filling_ = picture.eighths % 8 != 0;
        // A page pixel covers (eighths / 8)^2 pixels of the surface.
        changes_.setAreaCost(std::max(1, PageChanges::RectangleCost * 64 / (picture.eighths * picture.eighths)));
        // The filter depends on the scale alone, so a resize that only moves the picture keeps it.
        if (filling_ && filter_.eighths != picture.eighths) {
            filter_ = MakePageFillFilter(picture.eighths);
            converted_.resize(size_t(PageWidth) * PageHeight);
        }
        redraw = true;
    }
    if (!direct_ && !staging_) {
        staging_ = SDL_CreateRGBSurfaceWithFormat(0, PageWidth, PageHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!staging_) return redraw;
    }
    // Page bytes are palette indexes, so a new palette changes the colours without changing the
    // page; only a full redraw shows it. A redraw also rebuilds the table, as the pixel format may
    // be new.
    if (redraw || std::memcmp(palette, palette_, sizeof palette_) != 0) {
        std::memcpy(palette_, palette, sizeof palette_);
        const SDL_PixelFormat* format = direct_ ? target->format : staging_->format;
        for (int i = 0; i < 256; ++i)
            lookup_[i] = SDL_MapRGB(format, palette[i].red, palette[i].green, palette[i].blue);
        redraw = true;
    }
    return redraw;
}

void SurfacePresenter::drawArea(SDL_Surface* target, const uint8_t* page, PageArea area, SDL_Rect& drawnRect) {
    if (filling_) {
        // Converted at its own place in the full-page copy, since the filter also reads neighbours
        // outside the area.
        ConvertArea(page, area, lookup_, 1, reinterpret_cast<uint8_t*>(converted_.data() + area.y * PageWidth + area.x),
                    PageWidth * 4);
        const PageArea picture = PictureArea(filter_, area);
        drawnRect = SDL_Rect{left_ + picture.x, top_ + picture.y, picture.width, picture.height};
        uint8_t* out =
            static_cast<uint8_t*>(target->pixels) + size_t(drawnRect.y) * target->pitch + size_t(drawnRect.x) * 4;
        FilterArea(filter_, converted_.data(), picture, out, target->pitch);
        return;
    }
    // At scale 2 with left_ 100, an area at x 10 and 20 wide lands at x 120, 40 wide.
    drawnRect = SDL_Rect{left_ + area.x * scale_, top_ + area.y * scale_, area.width * scale_, area.height * scale_};
    if (direct_) {
        uint8_t* out =
            static_cast<uint8_t*>(target->pixels) + size_t(drawnRect.y) * target->pitch + size_t(drawnRect.x) * 4;
        ConvertArea(page, area, lookup_, scale_, out, target->pitch);
        return;
    }
    uint8_t* out = static_cast<uint8_t*>(staging_->pixels) + size_t(area.y) * staging_->pitch + size_t(area.x) * 4;
    ConvertArea(page, area, lookup_, 1, out, staging_->pitch);
    SDL_Rect from{area.x, area.y, area.width, area.height};
    // SDL_BlitScaled may overwrite its target rectangle with the clipped one, so it gets a copy.
    SDL_Rect to = drawnRect;
    SDL_BlitScaled(staging_, &from, target, &to);
}

bool SurfacePresenter::draw(SDL_Surface* target, const uint8_t* page, const Rgb* palette, std::vector<SDL_Rect>& drawn,
                            const std::vector<PageArea>* within) {
    drawn.clear();
    const bool redraw = prepare(target, palette);
    if (!direct_ && !staging_) return false;
    // SDL's blitter, for the staging copy, wants the target unlocked.
    const bool lock = direct_ && SDL_MUSTLOCK(target);
    if (lock && SDL_LockSurface(target) != 0) return false;
    // Cleared only once drawing is certain to go ahead, so a redrawAll request outlives a failed
    // draw.
    redrawAll_ = false;
    if (redraw) {
        // The fill below wipes the old picture, so the page shown last no longer counts as being
        // on the surface.
        changes_.forgetShown();
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    }
    const SDL_Rect bounds{0, 0, target->w, target->h};
    for (const PageArea& area : within ? changes_.findWithin(page, *within) : changes_.find(page)) {
        SDL_Rect rect;
        drawArea(target, page, area, rect);
        // A picture larger than the surface can overhang it; only the visible part is reported.
        if (SDL_IntersectRect(&rect, &bounds, &rect)) drawn.push_back(rect);
    }
    // The borders were painted too, so the whole surface is reported.
    if (redraw) drawn.assign(1, bounds);
    if (lock) SDL_UnlockSurface(target);
    return true;
}
