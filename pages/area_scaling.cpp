#include "pages/area_scaling.h"

#include <algorithm>

namespace {
// For each pixel of the result along one direction: the first pixel of the
// scaled-up picture under it and the weights of those under it, in units of
// 1 / `length` of the scaled-up picture (which make every edge a whole number).
struct Taps {
    std::vector<int> first;
    std::vector<std::vector<int>> weights;
};

Taps MakeTaps(int length, int scaledUp) {
    Taps taps;
    taps.first.resize(length);
    taps.weights.resize(length);
    // Result pixel i covers [i * scaledUp, (i + 1) * scaledUp), source pixel p covers [p * length, (p + 1) * length).
    for (int i = 0; i < length; ++i) {
        const int64_t start = int64_t(i) * scaledUp, end = start + scaledUp;
        taps.first[i] = int(start / length);
        for (int64_t p = start / length; p * length < end; ++p)
            taps.weights[i].push_back(int(std::min(end, (p + 1) * length) - std::max(start, p * length)));
    }
    return taps;
}
}   // namespace

std::vector<uint32_t> ScaleByArea(const uint32_t* pixels, int pictureWidth, int pictureHeight, int whole, int width,
                                  int height) {
    const Taps columns = MakeTaps(width, pictureWidth * whole), rows = MakeTaps(height, pictureHeight * whole);
    const uint64_t area = uint64_t(pictureWidth) * whole * pictureHeight * whole;
    std::vector<uint32_t> out(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint64_t sums[4] = {};
            for (size_t r = 0; r < rows.weights[y].size(); ++r) {
                const uint32_t* row = pixels + size_t((rows.first[y] + int(r)) / whole) * pictureWidth;
                for (size_t c = 0; c < columns.weights[x].size(); ++c) {
                    const uint32_t pixel = row[(columns.first[x] + int(c)) / whole];
                    const uint64_t weight = uint64_t(rows.weights[y][r]) * uint64_t(columns.weights[x][c]);
                    for (int byte = 0; byte < 4; ++byte) sums[byte] += weight * ((pixel >> (8 * byte)) & 0xFF);
                }
            }
            uint32_t pixel = 0;
            for (int byte = 0; byte < 4; ++byte) pixel |= uint32_t((sums[byte] + area / 2) / area) << (8 * byte);
            out[size_t(y) * width + x] = pixel;
        }
    return out;
}
