#include "pages/page_fill.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace {
PagePicture Centred(int eighths, int width, int height) {
    const int pictureWidth = PageWidth * eighths / 8, pictureHeight = PageHeight * eighths / 8;
    return PagePicture{eighths, (width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight};
}

// In units where a picture pixel is `pixel` long and a page pixel `pagePixel`:
// which page pixel each picture pixel starts on and how much of it it covers.
// The picture is larger than the page, so a picture pixel covers one page
// pixel or parts of two.
void MakeWeights(int pictureLength, int pixel, int pagePixel, std::vector<uint16_t>& first,
                 std::vector<uint8_t>& weight) {
    first.resize(pictureLength);
    weight.resize(pictureLength);
    for (int i = 0; i < pictureLength; ++i) {
        const int start = i * pixel, page = start / pagePixel;
        first[i] = static_cast<uint16_t>(page);
        weight[i] = static_cast<uint8_t>(std::min(pixel, (page + 1) * pagePixel - start));
    }
}

constexpr uint32_t EvenBytes = 0x00FF00FF;
}   // namespace

PagePicture WholePicture(int width, int height) {
    return Centred(8 * std::max(1, std::min(width / PageWidth, height / PageHeight)), width, height);
}

PagePicture FillPicture(int width, int height) {
    return Centred(std::max(8, std::min(width / (PageWidth / 8), height / (PageHeight / 8))), width, height);
}

bool FillIsBetter(int width, int height) { return WholePicture(width, height).height * 5 < height * 4; }

PagePicture PictureFor(int requestedScale, int width, int height) {
    const bool fill = requestedScale == FillScale || (requestedScale == 0 && FillIsBetter(width, height));
    return fill ? FillPicture(width, height) : WholePicture(width, height);
}

PageFillFilter MakePageFillFilter(int eighths) {
    PageFillFilter filter;
    filter.eighths = eighths;
    // A picture pixel is 8 / eighths page pixels; in whole units, 8 / g to a
    // picture pixel and eighths / g to a page pixel, g their common divisor.
    // The first is a power of two, so a pixel's average is a shift.
    const int common = std::gcd(8, eighths);
    const int pixel = 8 / common, pagePixel = eighths / common;
    filter.shift = std::countr_zero(unsigned(pixel));
    MakeWeights(PageWidth * eighths / 8, pixel, pagePixel, filter.firstColumn, filter.columnWeight);
    MakeWeights(PageHeight * eighths / 8, pixel, pagePixel, filter.firstRow, filter.rowWeight);
    return filter;
}

PageArea PictureArea(const PageFillFilter& filter, PageArea area) {
    // Picture pixel i covers [8i, 8i + 8) in units of an eighth of a picture
    // pixel, page pixel p covers [eighths p, eighths (p + 1)).
    const int e = filter.eighths;
    const int left = area.x * e / 8, top = area.y * e / 8;
    const int right = ((area.x + area.width) * e + 7) / 8, bottom = ((area.y + area.height) * e + 7) / 8;
    return PageArea{left, top, right - left, bottom - top};
}

void FilterArea(const PageFillFilter& filter, const uint32_t* converted, PageArea pictureArea, uint8_t* out,
                int pitch) {
    const uint32_t whole = 1u << filter.shift;
    const int shift = 2 * filter.shift;
    const uint32_t half = (1u << shift) >> 1;
    const uint32_t rounding = half | half << 16;
    const uint16_t* firstColumn = filter.firstColumn.data() + pictureArea.x;
    const uint8_t* columnWeight = filter.columnWeight.data() + pictureArea.x;
    // The page columns the area reads, the one after its last included
    // (within the page: the last column's weight is all its own).
    const int pageLeft = firstColumn[0];
    const int pageRight = std::min(PageWidth, firstColumn[pictureArea.width - 1] + 2);
    // One row of page pixels blended down between two rows, two bytes of each
    // pixel at a time, 16 bits apart: 8 x 255 at most there.
    uint32_t evenBlend[PageWidth + 1], oddBlend[PageWidth + 1];
    for (int y = 0; y < pictureArea.height; ++y) {
        const int pictureRow = pictureArea.y + y;
        const uint32_t top = filter.rowWeight[pictureRow], bottom = whole - top;
        const uint32_t* upper = converted + size_t(filter.firstRow[pictureRow]) * PageWidth;
        // The last row's weight is all its own; the row below it is never read then.
        const uint32_t* lower = bottom ? upper + PageWidth : upper;
        for (int column = pageLeft; column < pageRight; ++column) {
            const uint32_t a = upper[column], c = lower[column];
            evenBlend[column] = top * (a & EvenBytes) + bottom * (c & EvenBytes);
            oddBlend[column] = top * (a >> 8 & EvenBytes) + bottom * (c >> 8 & EvenBytes);
        }
        evenBlend[pageRight] = oddBlend[pageRight] = 0;
        // And across: 64 x 255 at most, no carry.
        uint32_t* row = reinterpret_cast<uint32_t*>(out + size_t(y) * pitch);
        for (int x = 0; x < pictureArea.width; ++x) {
            const int column = firstColumn[x];
            const uint32_t left = columnWeight[x], right = whole - left;
            const uint32_t even = left * evenBlend[column] + right * evenBlend[column + 1];
            const uint32_t odd = left * oddBlend[column] + right * oddBlend[column + 1];
            row[x] = ((even + rounding) >> shift & EvenBytes) | ((odd + rounding) >> shift & EvenBytes) << 8;
        }
    }
}
