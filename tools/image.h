#pragma once
#include <array>
#include <cstdint>
#include <vector>

// A colour while painting, each channel 0..255 (may stray outside while mixing).
struct Colour {
    float r = 0, g = 0, b = 0;
};
Colour Mix(Colour a, Colour b, float t);   // t 0 gives a, 1 gives b
Colour Scale(Colour c, float k);
Colour Add(Colour a, Colour b);
float Luminance(Colour c);

struct Rgb8 {
    uint8_t r = 0, g = 0, b = 0;
};
Colour ToColour(Rgb8 c);
Rgb8 ToRgb8(Colour c);

// A rectangle of pixels, right and bottom exclusive, as the game cuts its pieces.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// A picture painted in full colour with coverage, before it is mapped into a palette.
struct Canvas {
    int width, height;
    std::vector<Colour> colour;
    std::vector<float> alpha;

    Canvas(int w, int h);
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Colour& at(int x, int y) { return colour[y * width + x]; }
    float& coverage(int x, int y) { return alpha[y * width + x]; }
    // Paints c over the pixel with opacity a (outside pixels are ignored).
    void blend(int x, int y, Colour c, float a);
};

using ColourTable = std::array<Rgb8, 256>;

// An 8-bit picture as the game reads it: palette indices, top row first.
struct IndexedPicture {
    int width, height;
    std::vector<uint8_t> pixels;
    ColourTable colours{};

    IndexedPicture(int w, int h);
    uint8_t& at(int x, int y) { return pixels[y * width + x]; }
    uint8_t at(int x, int y) const { return pixels[y * width + x]; }
};
