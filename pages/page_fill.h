#pragma once
#include <cstdint>
#include <vector>

#include "pages/page.h"

// Where the page goes on a screen, and the filter that scales it by a
// fraction: the page at a whole scale, or the larger picture that fills a
// screen no whole scale fills well (a 1366 x 768 laptop shows the page at 1x
// on 29% of its area, filled at 1.5x on 66%).

// The scale the player may ask for beside a whole number: fill the screen.
constexpr int FillScale = -1;

// The page's picture on a screen: its size in eighths of the page (8 for the
// page as it is, 16 for twice its size, 12 for 960 x 720), and its place.
struct PagePicture {
    int eighths;
    int left, top, width, height;
};

// The page at the largest whole scale that fits `width` x `height` (1 at
// least), centred.
PagePicture WholePicture(int width, int height);
// The largest picture in steps of an eighth of the page (80 x 60) that fits,
// centred, and the page at least. The steps keep each pixel's share of the
// page pixels under it a whole number of 1/64ths.
PagePicture FillPicture(int width, int height);
// True when no whole scale reaches 80% of `height`, where filling is better.
bool FillIsBetter(int width, int height);
// The picture for the scale asked for: FillScale fills, 0 fills where
// FillIsBetter, and any other scale takes the largest whole one that fits.
PagePicture PictureFor(int requestedScale, int width, int height);

// The area filter that draws the page at `eighths` (more than 8, not a
// multiple of 8) from the page converted to 32-bit pixels. It gives what
// scaling the page up by the next whole scale, nearest pixel, and then down
// to the size by averaging over each picture pixel's area would give; each
// byte of a pixel is averaged on its own, so any 32-bit format will do.
struct PageFillFilter {
    int eighths = 0;
    int shift = 0;   // the weights of one pixel add up to 1 << shift in each direction
    // For each picture column (row): the first page column (row) under it and
    // that one's weight; the rest of the weight is the next one's.
    std::vector<uint16_t> firstColumn, firstRow;
    std::vector<uint8_t> columnWeight, rowWeight;
};
PageFillFilter MakePageFillFilter(int eighths);

// The picture pixels, in picture coordinates, that show something of `area`
// of the page: those at its edges also show a page pixel beside it.
PageArea PictureArea(const PageFillFilter& filter, PageArea area);

// Draws `pictureArea` of the picture from `converted` (the page as 32-bit
// pixels, PageWidth to a row) at `out`, its top left pixel, `pitch` bytes a row.
void FilterArea(const PageFillFilter& filter, const uint32_t* converted, PageArea pictureArea, uint8_t* out, int pitch);
