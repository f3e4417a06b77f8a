/*
 * Supplies the colour arithmetic and the picture types the painters work on. Channels stay
 * unclamped floats while mixing; ToRgb8 clamps and rounds them at the end. A Canvas starts fully
 * transparent and blend lays paint over it, while an IndexedPicture starts with its pixels at
 * index 0.
 */
#include "tools/image.h"

#include <algorithm>
#include <cmath>

Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, float k) { return {c.r * k, c.g * k, c.b * k}; }

Colour Add(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

float Luminance(Colour c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

Colour ToColour(Rgb8 c) { return {float(c.r), float(c.g), float(c.b)}; }

static uint8_t ToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 255.0f))); }

Rgb8 ToRgb8(Colour c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b)}; }

Canvas::Canvas(int w, int h) : width(w), height(h), colour(size_t(w) * h), alpha(size_t(w) * h, 0.0f) {}

void Canvas::blend(int x, int y, Colour c, float a) {
    if (!inside(x, y) || a <= 0) return;
    a = std::min(a, 1.0f);
    float& under = coverage(x, y);
    float out = a + under * (1 - a);
    Colour& dst = at(x, y);
    // Colours are kept unpremultiplied, so the mix weighs what lies under by its own coverage.
    Colour mixed = Add(Scale(c, a), Scale(dst, under * (1 - a)));
    // Dividing by the new coverage undoes the weighting: opacity 0.5 over coverage 0.5 gives 0.75,
    // two thirds of it c.
    dst = out > 0 ? Scale(mixed, 1 / out) : c;
    under = out;
}

IndexedPicture::IndexedPicture(int w, int h) : width(w), height(h), pixels(size_t(w) * h, 0) {}
