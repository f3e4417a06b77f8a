/*
 * Rasterises shapes given as inside tests, and supplies the colour ramps and noise that fill them.
 * PaintShape samples a pixel, averages the shade where the samples hit and blends it with the
 * share of hits as opacity; PaintSphere is built on it, with InsideEllipse as the test and
 * AlongRamp for the colour. The noise comes in layers: FractalNoise sums octaves of ValueNoise,
 * which interpolates HashNoise between whole-number points. No state is kept, so the same
 * arguments give the same pixels.
 */
#include "tools/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void PaintShape(Canvas& canvas, Box area, const std::function<bool(float, float)>& inside,
                const std::function<Colour(float, float)>& shade) {
    constexpr int Samples = 4;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            int hits = 0;
            Colour sum;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    float fx = float(x) + (float(sx) + 0.5f) / Samples, fy = float(y) + (float(sy) + 0.5f) / Samples;
                    if (!inside(fx, fy)) continue;
                    ++hits;
                    sum = Add(sum, shade(fx, fy));
                }
            // The colour is the mean over the hits alone, so an edge pixel keeps the shape's own
            // colour and only its opacity drops: 4 hits of 16 blend at 0.25.
            if (hits) canvas.blend(x, y, Scale(sum, 1.0f / float(hits)), float(hits) / float(Samples * Samples));
        }
}

Colour AlongRamp(const std::vector<Colour>& ramp, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (ramp.size() == 1) return ramp[0];
    float pos = t * float(ramp.size() - 1);
    // The cap keeps i + 1 in range at t = 1: with 5 keys pos is 4, i becomes 3 and a weight of 1
    // gives the last key.
    int i = std::min(int(pos), int(ramp.size()) - 2);
    return Mix(ramp[i], ramp[i + 1], pos - float(i));
}

void PaintSphere(Canvas& canvas, Box box, const std::vector<Colour>& ramp) {
    float r = float(box.width()) / 2, cx = float(box.left) + r, cy = float(box.top) + r;
    PaintShape(
        canvas, box, [&](float x, float y) { return InsideEllipse(cx, cy, r, r, x, y); },
        [&](float x, float y) {
            float nx = (x - cx) / r, ny = (y - cy) / r;
            // The height of a unit sphere over this point; rounding can push the sum below zero at
            // the rim, hence the max before the root.
            float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
            // Light from the upper left and in front.
            float lx = -0.5f, ly = -0.6f, lz = 0.62f;
            float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
            float rim = std::pow(1 - nz, 3.0f) * 0.25f * std::max(0.0f, nx + ny);   // light bounced from below right
            float hx = lx - 0, hy = ly - 0, hz = lz + 1;                            // half vector to the viewer
            float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
            float specular = std::pow(std::max(0.0f, (nx * hx + ny * hy + nz * hz) / hl), 40.0f);
            float t = std::clamp(SphereDarkest + 0.75f * diffuse + rim, 0.0f, SphereLightest);
            return Mix(AlongRamp(ramp, t), ramp.back(), specular);
        });
}

bool InsidePolygon(const std::vector<PointF>& polygon, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PointF &a = polygon[i], &b = polygon[j];
        // Even-odd rule: an edge crossed on the way to larger x flips the result. The strict
        // comparison on both ends skips horizontal edges, so the division never meets a zero
        // height.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool InsideEllipse(float cx, float cy, float rx, float ry, float x, float y) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

float HashNoise(int x, int y, int seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates are fine here.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xffffff) / float(0xffffff);
}

float ValueNoise(float x, float y, int seed) {
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - float(ix), fy = y - float(iy);
    // Smoothstep weights are flat at 0 and 1, so no creases show where cells meet.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = HashNoise(ix, iy, seed), b = HashNoise(ix + 1, iy, seed);
    float c = HashNoise(ix, iy + 1, seed), d = HashNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float FractalNoise(float x, float y, int octaves, int seed) {
    float sum = 0, amplitude = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(x, y, seed + i * 17);
        norm += amplitude;
        x = x * 2.03f + 1.7f;
        y = y * 2.03f + 9.2f;
        amplitude *= 0.5f;
    }
    // Dividing by the summed weights keeps the result within 0 to 1; three octaves weigh 0.5 +
    // 0.25 + 0.125 = 0.875.
    return sum / norm;
}
