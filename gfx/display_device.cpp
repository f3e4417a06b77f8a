/*
 * Keeps two 8-bit pages and a set of numbered surfaces in ordinary memory, copies rectangles
 * between them and presents the front page with the installed palette. Handle 0 stands for the
 * back page. Each page records the surface last copied over it whole and the areas drawn since,
 * while each surface keeps a log of its changes; composing and flipping use both to touch only
 * what differs. Drawing runs under a rule that restores and retries when the window reports a
 * loss.
 */
#include "gfx/display_device.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "gfx/dib_image.h"

std::unique_ptr<GameDisplay> displayDevice;

namespace {

constexpr int32_t LargestSurfaceSide = 4096;   // larger requests are refused, as a video driver would

bool SlotValid(PaletteSlot slot) { return slot == GamePaletteSlot || slot == SystemPaletteSlot; }

// True when the w x h area at (x, y) lies wholly inside a width x height surface
// and is not empty.
bool AreaInside(int64_t x, int64_t y, int64_t w, int64_t h, int32_t width, int32_t height) {
    // Areas are refused, never clipped: at x 632 a 12-pixel sprite would end at 644 on a 640-pixel
    // page and is not drawn.
    return w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= width && y + h <= height;
}

// Colour-table entries are stored blue, green, red, reserved; entries the
// block does not hold come out black.
void ConvertColourTable(const DibImage& image, PaletteEntry* out) {
    const uint8_t* table = image.colourTable();
    // An empty image has 0 readable entries, so its null table is never touched and all 256
    // colours come out black.
    const uint32_t readable = std::min<uint32_t>(image.readableColours(), 256);
    for (uint32_t i = 0; i < 256; ++i) {
        if (i < readable)
            out[i] = PaletteEntry{table[4 * i + 2], table[4 * i + 1], table[4 * i], 0};
        else
            out[i] = PaletteEntry{0, 0, 0, 0};
    }
}

}   // namespace

DisplayDevice::DisplayDevice() : window_(gameWindow) {
    // A null window_ marks the device as unusable, and the calls that need a window then fail.
    if (!window_) return;
    allocate(front_, PageWidth, PageHeight);
    allocate(back_, PageWidth, PageHeight);
    // No surfaces exist yet, so a loss met here does not run the restore hook.
    if (!clearSurface(0)) window_ = nullptr;
}

DisplayDevice::~DisplayDevice() {
    if (window_) flipToGdi();
}

void DisplayDevice::allocate(Surface& surface, int32_t width, int32_t height) {
    surface.width = width;
    surface.height = height;
    // Rounds up to a multiple of 4: a width of 13 gives a pitch of 16.
    surface.pitch = (width + 3) & ~3;   // rows are stepped by the pitch, never by the width
    surface.pixels.assign(size_t(surface.pitch) * size_t(height), 0);
    surface.keyLow = surface.keyHigh = 0;
    surface.inked.clear();
    surface.inkedEverywhere = false;
    // Base 0 with no inked areas means a page known to be blank, which is true after the fill
    // above.
    surface.base = 0;
    surface.version = surface.changesFrom = 0;
    surface.changes.clear();
}

void DisplayDevice::noteWrite(Surface* target, int64_t x, int64_t y, int64_t w, int64_t h) {
    // Many small pieces become the rectangle around them: still true, and cheap to look through.
    constexpr size_t MostPieces = 64;
    const PageArea area{int(x), int(y), int(w), int(h)};
    // The front page is not drawn on directly; its record arrives with the swap in flip.
    if (target == &front_) return;
    if (target != &back_) {
        // Each write raises the version by one and adds one area, so the log's length is version -
        // changesFrom.
        ++target->version;
        // The 65th write drops the log and moves changesFrom to 65. A page copied at version 64
        // can then no longer be patched and is copied whole.
        if (target->changes.size() == MostPieces) {
            target->changes.clear();
            target->changesFrom = target->version;
        } else {
            target->changes.push_back(area);
        }
        return;
    }
    // A page marked everywhere needs no list until it is cleared or composed anew.
    if (back_.inkedEverywhere) return;
    std::vector<PageArea>& inked = back_.inked;
    inked.push_back(area);
    if (inked.size() <= MostPieces) return;
    // The edges start inside out, so the first area sets all four.
    int left = PageWidth, top = PageHeight, right = 0, bottom = 0;
    for (const PageArea& a : inked) {
        left = std::min(left, a.x);
        top = std::min(top, a.y);
        right = std::max(right, a.x + a.width);
        bottom = std::max(bottom, a.y + a.height);
    }
    inked.assign(1, PageArea{left, top, right - left, bottom - top});
}

bool DisplayDevice::changesBetween(const Surface& surface, uint64_t from, uint64_t to, std::vector<PageArea>& areas) {
    // False means the log does not reach back to that version; areas is then left alone and the
    // caller must treat everything as changed.
    if (from < surface.changesFrom || to > surface.version || from > to) return false;
    // Entry i led from version changesFrom + i to the next. From 3 to 5 with changesFrom 0,
    // entries 3 and 4 are added; equal versions add nothing.
    areas.insert(areas.end(), surface.changes.begin() + long(from - surface.changesFrom),
                 surface.changes.begin() + long(to - surface.changesFrom));
    return true;
}

void DisplayDevice::composeFrom(SurfaceHandle handle, const Surface& source) {
    // The page already holds this surface as it was, under what was drawn since:
    // only that, and what the surface changed meanwhile, need copying again.
    std::vector<PageArea> stale = back_.inked;
    // The generation tells a reused handle from the surface once copied, as a new surface's
    // version starts at 0 again. The log is asked last, so it adds to stale only when the base
    // matches.
    const bool known = !back_.inkedEverywhere && back_.base == handle && back_.baseGeneration == source.generation &&
                       changesBetween(source, back_.baseVersion, source.version, stale);
    if (known) {
        // The source has the page's size, so one set of coordinates serves both. Overlapping areas
        // are merely copied twice.
        for (const PageArea& a : stale)
            for (int y = a.y; y < a.y + a.height; ++y)
                std::memcpy(back_.pixels.data() + size_t(y) * back_.pitch + a.x,
                            source.pixels.data() + size_t(y) * source.pitch + a.x, size_t(a.width));
    } else {
        for (int y = 0; y < PageHeight; ++y)
            std::memcpy(back_.pixels.data() + size_t(y) * back_.pitch, source.pixels.data() + size_t(y) * source.pitch,
                        PageWidth);
    }
    // The page now equals the source exactly, so the record starts empty from this version.
    back_.inked.clear();
    back_.inkedEverywhere = false;
    back_.base = handle;
    back_.baseGeneration = source.generation;
    back_.baseVersion = source.version;
}

SurfaceView DisplayDevice::viewOf(const Surface& surface) {
    if (!surface.exists()) return SurfaceView{};
    return SurfaceView{surface.pixels.data(), surface.width, surface.height, surface.pitch};
}

// A view of handle 0 must be taken again after flip, because the pages change places.
SurfaceView DisplayDevice::view(SurfaceHandle handle) const {
    if (handle > surfaceCount_) return SurfaceView{};
    return viewOf(handle == 0 ? back_ : surfaces_[handle]);
}

const PaletteEntry* DisplayDevice::storedPalette(PaletteSlot slot) const {
    // Slots count from 1, the array from 0.
    return SlotValid(slot) ? storedPalettes_[slot - 1] : nullptr;
}

// The pointer is null for a handle out of range or a surface without pixels, and callers test it
// before drawing.
DisplayDevice::Surface* DisplayDevice::surfaceAt(SurfaceHandle handle) {
    if (handle > surfaceCount_) return nullptr;
    Surface& surface = handle == 0 ? back_ : surfaces_[handle];
    return surface.exists() ? &surface : nullptr;
}

// The platform reports a loss through the window; the call it spoils is not
// made, the pages and surfaces are restored and the call is tried again.
template <typename Call>
bool DisplayDevice::underLossRule(Call call) {
    if (!window_) return false;
    // The losses are counted per call, and reaching MaxSurfaceLosses gives up with false. Since
    // the call runs only when no loss is pending, it is never repeated after it has drawn.
    for (int losses = 0;;) {
        if (!window_->takeSurfaceLoss()) return call();
        restoreAllSurfaces();
        if (++losses == MaxSurfaceLosses) return false;
    }
}

void DisplayDevice::restoreAllSurfaces() {
    if (surfaceCount_ == 0) return;
    // Our surfaces live in ordinary memory, so restoring gives back what they
    // held; the hook still runs, as the content counts as undefined.
    if (inHook_) return;       // a loss met by the hook's own drawing is not chased further
    windowHasFront_ = false;   // the window lost what it showed
    // The areas on record no longer describe the pages, so the next whole-page copy or clear must
    // cover everything.
    front_.inkedEverywhere = back_.inkedEverywhere = true;
    // The hook draws through the same loss rule; this flag stops a further loss from running the
    // hook inside itself.
    inHook_ = true;
    onSurfacesRestored();
    inHook_ = false;
}

SurfaceHandle DisplayDevice::createSurface(int32_t width, int32_t height) {
    if (!window_ || surfaceCount_ == MaxSurfaces) return 0;
    // The handle is taken before the size is checked, so a refused size uses one up; surfaceAt
    // finds no surface there.
    ++surfaceCount_;
    if (width <= 0 || height <= 0 || width > LargestSurfaceSide || height > LargestSurfaceSide) return 0;
    allocate(surfaces_[surfaceCount_], width, height);
    // Handles start at 1 again after releaseAllSurfaces. A fresh generation keeps pages from
    // taking the new surface for the old one.
    surfaces_[surfaceCount_].generation = ++generations_;
    return surfaceCount_;
}

void DisplayDevice::releaseAllSurfaces() {
    for (SurfaceHandle h = 1; h <= surfaceCount_; ++h) surfaces_[h] = Surface{};
    surfaceCount_ = 0;
}

bool DisplayDevice::clearSurface(SurfaceHandle handle) {
    Surface* surface = surfaceAt(handle);
    if (!surface) return false;
    return underLossRule([&] {
        // Tested inside the call so that a loss just restored, which marks the page as inked
        // everywhere, leads to the full fill.
        if (surface == &back_ && !back_.inkedEverywhere && back_.base == 0) {
            // Only where something was drawn: the rest is blank already.
            for (const PageArea& a : back_.inked)
                for (int y = a.y; y < a.y + a.height; ++y)
                    std::fill_n(back_.pixels.begin() + y * back_.pitch + a.x, a.width, 0);
        } else {
            std::fill(surface->pixels.begin(), surface->pixels.end(), 0);
        }
        surface->inked.clear();
        surface->inkedEverywhere = false;
        surface->base = 0;
        // Pages that hold this surface as their base learn from the log that all of it changed.
        if (surface != &back_) noteWrite(surface, 0, 0, surface->width, surface->height);
        return true;
    });
}

bool DisplayDevice::loadImage(SurfaceHandle handle, Point destination, const DibImage& image, Rect source) {
    Surface* surface = surfaceAt(handle);
    if (!surface || !image.isLoaded()) return false;
    const int32_t imageW = image.width(), imageH = image.height();
    // Widened first, because the difference of two extreme 32-bit edges would overflow.
    const int64_t w = int64_t(source.right) - source.left, h = int64_t(source.bottom) - source.top;
    if (!AreaInside(source.left, source.top, w, h, imageW, imageH) ||
        !AreaInside(destination.x, destination.y, w, h, surface->width, surface->height))
        return false;
    noteWrite(surface, destination.x, destination.y, w, h);
    return underLossRule([&] {
        // Computed inside the call because the restore hook flips, which exchanges the pages'
        // pixel memory. For a picture 396 rows high, row 0 is read from stored row 395, and each
        // further row lies one image width earlier.
        uint8_t* to = surface->pixels.data() + destination.x + size_t(destination.y) * surface->pitch;
        // Rows are stored bottom-up, each exactly the image's width long.
        const uint8_t* from = image.pixels() + size_t(imageH - 1 - source.top) * imageW + source.left;
        for (int64_t row = 0; row < h; ++row) {
            std::memcpy(to, from, size_t(w));
            to += surface->pitch;
            from -= imageW;
        }
        return true;
    });
}

// The key is an inclusive range of palette indexes; equal ends make a single index transparent.
bool DisplayDevice::setColourKey(SurfaceHandle handle, uint32_t low, uint32_t high) {
    Surface* surface = surfaceAt(handle);
    if (!surface || low > high) return false;
    surface->keyLow = low;
    surface->keyHigh = high;
    colourKeyed_[handle] = true;
    return true;
}

void DisplayDevice::clearColourKeyFlag(SurfaceHandle handle) {
    // The flag lies outside the surface and so survives releaseAllSurfaces. The bound is
    // MaxSurfaces, which lets it be cleared while no surface holds the handle.
    if (handle <= MaxSurfaces) colourKeyed_[handle] = false;
}

bool DisplayDevice::blit(Point destination, SurfaceHandle source, Rect sourceRect, Surface* target, bool keyed) {
    // The back page can be a target but never a source.
    Surface* from = source == 0 ? nullptr : surfaceAt(source);
    if (!from || !target) return false;
    const int64_t w = int64_t(sourceRect.right) - sourceRect.left;
    const int64_t h = int64_t(sourceRect.bottom) - sourceRect.top;
    if (!AreaInside(sourceRect.left, sourceRect.top, w, h, from->width, from->height) ||
        !AreaInside(destination.x, destination.y, w, h, target->width, target->height))
        return false;
    // An opaque copy over the whole page can go through composeFrom. A key within the 8-bit
    // indexes rules that out, since its transparent pixels must keep what the page held.
    const bool wholePage = target == &back_ && from != &back_ && from->width == PageWidth &&
                           from->height == PageHeight && w == PageWidth && h == PageHeight && destination.x == 0 &&
                           destination.y == 0 && !(keyed && from->keyLow <= 255);
    if (wholePage)
        return underLossRule([&] {
            // No noteWrite is needed, as composeFrom starts the page's record anew.
            composeFrom(source, *from);
            return true;
        });
    noteWrite(target, destination.x, destination.y, w, h);
    return underLossRule([&] {
        const uint8_t* src = from->pixels.data() + sourceRect.left + size_t(sourceRect.top) * from->pitch;
        size_t srcPitch = size_t(from->pitch);
        // Otherwise a move downwards would read rows it had already overwritten. The copy is
        // packed, so its pitch becomes w.
        if (from == target) {   // tiles moved within the sprite sheet: copy out first
            overlap_.resize(size_t(w * h));
            for (int64_t row = 0; row < h; ++row)
                std::memcpy(&overlap_[size_t(row * w)], src + row * srcPitch, size_t(w));
            src = overlap_.data();
            srcPitch = size_t(w);
        }
        uint8_t* dst = target->pixels.data() + destination.x + size_t(destination.y) * target->pitch;
        // A key beyond the 8-bit indexes makes nothing transparent.
        const bool transparency = keyed && from->keyLow <= 255;
        const uint8_t low = uint8_t(from->keyLow);
        // One unsigned comparison tests both ends of the range. For a key of 10 to 12 the span is
        // 2: index 11 gives 1 and stays transparent, index 9 wraps to 255 and is drawn.
        const uint8_t span = uint8_t(std::min<uint32_t>(from->keyHigh, 255) - from->keyLow);
        for (int64_t row = 0; row < h; ++row, src += srcPitch, dst += target->pitch) {
            if (!transparency) {
                std::memcpy(dst, src, size_t(w));
                continue;
            }
            for (int64_t x = 0; x < w; ++x) {   // branch-free, so the compiler can vectorise it
                const uint8_t s = src[x], d = dst[x];
                dst[x] = uint8_t(s - low) <= span ? d : s;
            }
        }
        return true;
    });
}

bool DisplayDevice::blitToBack(Point destination, SurfaceHandle source, Rect sourceRect) {
    // Checked before the colour key flag is looked up for the handle.
    if (source == 0 || source > surfaceCount_) return false;
    return blit(destination, source, sourceRect, &back_, colourKeyed(source));
}

bool DisplayDevice::blitKeyed(Point destination, SurfaceHandle source, Rect sourceRect, SurfaceHandle target) {
    if (target == 0) return false;   // no back-page alias here
    return blit(destination, source, sourceRect, surfaceAt(target), colourKeyed(source));
}

// Ignores a key even when one is set, and accepts 0 as the back page, unlike blitKeyed.
bool DisplayDevice::blitOpaque(Point destination, SurfaceHandle source, Rect sourceRect, SurfaceHandle target) {
    return blit(destination, source, sourceRect, surfaceAt(target), false);
}

bool DisplayDevice::flip() {
    return underLossRule([&] {
        // After the swap the back page is the one shown until now, so comparing the two records
        // tells what the window must change.
        std::swap(front_, back_);
        // Outside what either page has drawn both are blank, so the pages differ only there.
        // Both pages hold one base under what was drawn on them, so they differ only
        // there and where the base changed between the two copies of it.
        if (windowHasFront_ && !front_.inkedEverywhere && !back_.inkedEverywhere && front_.base == back_.base) {
            std::vector<PageArea> differ = front_.inked;
            differ.insert(differ.end(), back_.inked.begin(), back_.inked.end());
            // Two blank bases are equal; any other base must also be compared through its change
            // log.
            bool known = front_.base == 0;
            if (!known && front_.baseGeneration == back_.baseGeneration) {
                const Surface& base = surfaces_[front_.base];
                // The surface may have been released or replaced since the pages copied it, and
                // its log would then say nothing about them.
                known = base.generation == front_.baseGeneration &&
                        changesBetween(base, std::min(front_.baseVersion, back_.baseVersion),
                                       std::max(front_.baseVersion, back_.baseVersion), differ);
            }
            // Without a limit the whole page is presented, so doubt costs time but never leaves
            // old pixels behind.
            if (known) window_->limitNextPresent(differ);
        }
        windowHasFront_ = true;
        return window_->present(front_.pixels.data(), installed_);
    });
}

bool DisplayDevice::flipToGdi() {
    if (!window_) return false;
    // Both pages really are blank afterwards, which is what the cleared records and base 0 claim.
    std::fill(front_.pixels.begin(), front_.pixels.end(), 0);
    std::fill(back_.pixels.begin(), back_.pixels.end(), 0);
    front_.inked.clear();
    back_.inked.clear();
    front_.inkedEverywhere = back_.inkedEverywhere = false;
    front_.base = back_.base = 0;
    windowHasFront_ = false;   // a dialog draws over the window meanwhile
    return true;
}

// The colours reach the window with the next flip, as only present is given the installed palette.
void DisplayDevice::install(const PaletteEntry* entries) {
    for (int i = 0; i < 256; ++i) installed_[i] = Rgb{entries[i].red, entries[i].green, entries[i].blue};
}

bool DisplayDevice::setPaletteFromImage(const DibImage& image) {
    if (!window_ || !image.isLoaded()) return false;
    PaletteEntry table[256];
    ConvertColourTable(image, table);
    install(table);
    return true;
}

void DisplayDevice::storePalette(const DibImage& image, PaletteSlot slot) {
    // Needs neither a window nor a loaded image; an empty image stores a black palette.
    if (SlotValid(slot)) ConvertColourTable(image, storedPalettes_[slot - 1]);
}

void DisplayDevice::captureSystemPalette(PaletteSlot slot) {
    if (!SlotValid(slot)) return;
    // Fills the slot with a grey ramp, entry 128 being 128, 128, 128, without asking the system
    // for its colours.
    for (int i = 0; i < 256; ++i) {
        const uint8_t grey = uint8_t(i);
        storedPalettes_[slot - 1][i] = PaletteEntry{grey, grey, grey, 0};
    }
}

void DisplayDevice::applyStoredPalette(PaletteSlot slot) {
    if (window_ && SlotValid(slot)) install(storedPalettes_[slot - 1]);
}

// Clearing on both sides of the flip blanks both pages, since each clear reaches only the current
// back page.
void GameDisplay::onSurfacesRestored() {
    clearSurface(0);
    flip();
    clearSurface(0);
}
