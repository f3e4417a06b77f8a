#pragma once
#include <functional>
#include <vector>

#include "tools/image.h"

struct PointF {
    float x, y;
};

// Paints every pixel whose area `inside` covers, sampled 4 x 4 per pixel for
// smooth edges; `shade` gives the colour at a point of the shape.
void PaintShape(Canvas& canvas, Box area, const std::function<bool(float, float)>& inside,
                const std::function<Colour(float, float)>& shade);

// A glossy sphere in the square box: lit from the upper left, with a highlight.
// `ramp` runs from the darkest shade to the lightest; the lit surface spans the
// ramp from SphereDarkest to SphereLightest, the highlight rises to its end.
constexpr float SphereDarkest = 0.08f, SphereLightest = 0.85f;
void PaintSphere(Canvas& canvas, Box box, const std::vector<Colour>& ramp);

bool InsidePolygon(const std::vector<PointF>& polygon, float x, float y);
bool InsideEllipse(float cx, float cy, float rx, float ry, float x, float y);

// A colour along a ramp of keys, t from 0 to 1.
Colour AlongRamp(const std::vector<Colour>& ramp, float t);

// Deterministic value noise and its fractal sum, for the level pictures.
float HashNoise(int x, int y, int seed);
float ValueNoise(float x, float y, int seed);
float FractalNoise(float x, float y, int octaves, int seed);
