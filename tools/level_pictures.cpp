#include "tools/level_pictures.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "tools/colour_mapping.h"
#include "tools/drawing.h"
#include "tools/palette_plan.h"

namespace {

constexpr float Pi = 3.14159265f;
// How much a smooth pixel (changing by less than SmoothChange a channel to its
// neighbours) weighs in the choice of the shared colours.
constexpr float SmoothChange = 2.5f;
constexpr int SmoothWeight = 8;

template <typename Paint>
Canvas Painted(Paint paint) {
    Canvas canvas(LevelWidth, LevelHeight);
    for (int y = 0; y < LevelHeight; ++y)
        for (int x = 0; x < LevelWidth; ++x) canvas.blend(x, y, paint(float(x), float(y)), 1);
    return canvas;
}

float Smooth(float edge0, float edge1, float v) {
    float t = std::clamp((v - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Dusk: a low sun in a glowing sky over layered hills, mirrored in a still lake.
Colour DuskLand(float x, float y) {
    const float horizon = 250, sunX = 380, sunY = 168;
    float t = y / horizon;
    Colour sky = AlongRamp({{30, 14, 70}, {120, 40, 110}, {230, 90, 80}, {255, 170, 80}, {255, 220, 140}}, t);
    float d = std::hypot(x - sunX, (y - sunY) * 1.1f);
    sky = Mix(sky, {255, 240, 190}, 0.6f * std::exp(-d / 70));
    if (d < 34) sky = Mix({255, 250, 215}, {255, 200, 110}, d / 34);
    float cloud = FractalNoise(x / 90, y / 18, 4, 3);
    sky = Mix(sky, {255, 140, 120}, Smooth(0.55f, 0.75f, cloud) * 0.5f * (1 - t));
    Colour c = sky;
    const Colour layers[3] = {{170, 84, 120}, {118, 50, 100}, {72, 28, 74}};
    auto ridgeAt = [](int i, float at) {
        float fi = float(i);
        return 196 + fi * 30 + 26 * std::sin(at / (80 + 20 * fi) + fi * 1.7f) + 14 * std::sin(at / (31 + 7 * fi) + fi) +
               18 * (FractalNoise(at / 60, fi * 10, 3, 11 + i) - 0.5f);
    };
    for (int i = 0; i < 3; ++i) {
        float ridge = ridgeAt(i, x);
        // Pointed firs along the crest of the nearest hill.
        bool tree = false;
        if (i == 2)
            for (int slot = int(x / 9) - 1; slot <= int(x / 9) + 1; ++slot) {
                if (HashNoise(slot, i, 40) < 0.45f) continue;
                float cx = float(slot) * 9 + 4, base = ridgeAt(i, cx) + 4, height = 9 + 9 * HashNoise(slot, i, 41);
                if (y >= base - height && y < base + 2 && std::abs(x - cx) <= (y - (base - height)) * 0.35f)
                    tree = true;
            }
        if (y >= ridge || tree) {
            // Haze lightens the far hills; warm light runs along each crest facing the sun.
            float shade = std::clamp((y - ridge) / 90, 0.0f, 1.0f);
            c = tree ? Scale(layers[i], 0.7f) : Mix(layers[i], Scale(layers[i], 0.72f), shade);
            if (!tree) c = Mix(c, {255, 170, 110}, 0.4f * std::exp(-(y - ridge) / 4) * (1 - float(i) / 3));
        }
    }
    return c;
}

Canvas DuskHills() {
    const float shore = 292;
    return Painted([&](float x, float y) {
        if (y < shore) return DuskLand(x, y);
        // The lake: the land above, mirrored and rippled, darker and bluer with depth,
        // and a glittering path under the sun.
        float depth = (y - shore) / (LevelHeight - shore);
        float ripple = std::sin(y * 0.9f + 3 * std::sin(x / 37)) * (1 + 4 * depth);
        Colour mirrored = DuskLand(x + ripple, std::max(0.0f, 2 * shore - y - 4 * depth));
        Colour c = Mix(Scale(mirrored, 0.82f), {40, 30, 90}, 0.15f + 0.35f * depth);
        float glitter = std::exp(-std::abs(x - 380 + 4 * ripple) / (14 + 40 * depth)) *
                        Smooth(0.2f, 0.9f, std::sin(y * 1.3f + x / 9));
        c = Mix(c, {255, 220, 150}, 0.7f * glitter * (1 - 0.5f * depth));
        // Where the lake meets the shore, a soft light that comes and goes along it,
        // brightest under the sun.
        float line = std::exp(-(y - shore) / 1.6f) * Smooth(0.35f, 0.8f, FractalNoise(x / 26, 3, 3, 13));
        c = Mix(c, {255, 196, 150}, 0.35f * line * (0.5f + 0.5f * std::exp(-std::abs(x - 380) / 90)));
        return c;
    });
}

// Sea: rolling waves under a pale sky, a sun path glittering on the water.
Canvas Sea() {
    const float horizon = 150;
    return Painted([&](float x, float y) {
        if (y < horizon) {
            float t = y / horizon;
            Colour sky = AlongRamp({{90, 150, 220}, {160, 200, 240}, {235, 240, 250}}, t);
            float cloud = FractalNoise(x / 110, y / 30, 5, 7);
            sky = Mix(sky, {255, 255, 255}, Smooth(0.5f, 0.72f, cloud) * 0.85f);
            float d = std::hypot(x - 430, y - 100);
            sky = Mix(sky, {255, 250, 220}, std::exp(-d / 20));
            // A far island on the horizon, blue with distance.
            float island = 16 * std::sin(std::clamp((x - 40) / 170, 0.0f, 1.0f) * Pi) * (0.8f + 0.2f * std::sin(x / 9));
            if (y > horizon - island) sky = Mix({110, 140, 175}, {80, 110, 150}, (y - horizon + island) / 16);
            // Gulls: small dark wings in the sky.
            const float gulls[][2] = {{150, 60}, {180, 48}, {205, 66}, {320, 38}};
            for (const auto& g : gulls) {
                float dx = std::abs(x - g[0]), wing = g[1] - 0.9f * dx + 0.1f * dx * dx;
                if (dx < 9 && std::abs(y - wing) < 1.1f) sky = Mix(sky, {40, 50, 70}, 0.9f);
            }
            return sky;
        }
        float depth = (y - horizon) / (LevelHeight - horizon);
        float scale = 0.15f + depth;
        float phase = x / (40 * scale) + 2.5f * std::sin(y / (9 * scale) + x / 200);
        float wave = std::sin(y / (6 * scale) + 1.4f * std::sin(phase));
        Colour water = AlongRamp({{150, 200, 230}, {40, 130, 190}, {10, 60, 120}, {4, 30, 70}}, depth);
        Colour c = Mix(Scale(water, 0.7f), Mix(water, {200, 235, 255}, 0.4f), 0.5f + 0.5f * wave);
        // Light on the water: thin lines of sky along the crests, breaking up as the
        // waves do, finer with distance, and sparks where the sun catches a crest.
        float crest =
            Smooth(0.86f, 0.99f, wave) * Smooth(0.45f, 0.7f, FractalNoise(x / (24 * scale), y / (3 * scale), 3, 9));
        c = Mix(c, {220, 238, 250}, 0.7f * crest);
        float spark =
            HashNoise(int(x / 2), int(y / 2), 19) > 0.97f - 0.1f * std::exp(-std::abs(x - 430) / 60) ? 1.0f : 0.0f;
        c = Mix(c, {255, 250, 225}, 0.8f * spark * Smooth(0.6f, 0.95f, wave));
        float path = std::exp(-std::abs(x - 430) / (30 + 160 * depth));
        if (wave > 0.3f) c = Mix(c, {255, 245, 200}, path * 0.8f);
        return c;
    });
}

// Nebula: glowing clouds of gas, a field of stars, a few bright ones with rays.
Canvas Nebula() {
    Canvas canvas = Painted([](float x, float y) {
        float n = FractalNoise(x / 160, y / 160, 6, 21);
        float m = FractalNoise(x / 90 + 5, y / 90, 5, 33);
        float swirl = FractalNoise(x / 240 + n, y / 240 + m, 4, 45);
        Colour c = AlongRamp({{4, 2, 16}, {40, 10, 70}, {150, 30, 120}, {250, 110, 140}, {255, 220, 200}},
                             Smooth(0.35f, 0.85f, swirl) * 0.9f);
        c = Add(c, Scale(Colour{20, 90, 200}, Smooth(0.45f, 0.8f, m) * 0.6f));
        float star = HashNoise(int(x), int(y), 77);
        if (star > 0.996f) c = Mix(c, {255, 255, 255}, 0.6f + (star - 0.996f) * 100);
        return c;
    });
    for (int i = 0; i < 14; ++i) {
        float sx = HashNoise(i, 1, 91) * LevelWidth, sy = HashNoise(i, 2, 91) * LevelHeight;
        for (int y = int(sy) - 10; y <= int(sy) + 10; ++y)
            for (int x = int(sx) - 10; x <= int(sx) + 10; ++x) {
                float dx = float(x) - sx, dy = float(y) - sy;
                float glow = std::exp(-(dx * dx + dy * dy) / 4) +
                             0.6f * std::exp(-std::abs(dx) * 1.5f) * std::exp(-std::abs(dy) / 4) +
                             0.6f * std::exp(-std::abs(dy) * 1.5f) * std::exp(-std::abs(dx) / 4);
                if (canvas.inside(x, y)) canvas.at(x, y) = Mix(canvas.at(x, y), {235, 245, 255}, std::min(1.0f, glow));
            }
    }
    return canvas;
}

// Stained glass: a rose window of ringed panes amid irregular panes, all set in
// bevelled lead and lit from behind, brightest at each pane's heart.
Canvas StainedGlass() {
    constexpr int Grid = 36;
    constexpr float RoseX = 288, RoseY = 198, RoseRadius = 170;
    const Colour glass[] = {{190, 24, 40},  {24, 64, 190}, {236, 170, 24}, {30, 140, 64},
                            {120, 34, 160}, {0, 140, 160}, {220, 96, 24}};
    const float rings[] = {0, 26, 62, 104, 140, RoseRadius};
    const int sectors[] = {1, 6, 12, 18, 24};
    auto site = [&](int gx, int gy, float& sx, float& sy) {
        sx = (float(gx) + 0.15f + 0.7f * HashNoise(gx, gy, 5)) * Grid;
        sy = (float(gy) + 0.15f + 0.7f * HashNoise(gx, gy, 6)) * Grid;
    };
    return Painted([&](float x, float y) {
        // Which pane, how far to its lead, and how far into it (0 at the lead, 1 at its heart).
        float lead, heart;
        Colour pane;
        float r = std::hypot(x - RoseX, y - RoseY);
        if (r < RoseRadius + 6) {
            int ring = 0;
            while (ring < 4 && r >= rings[ring + 1]) ++ring;
            float angle = std::atan2(y - RoseY, x - RoseX) + Pi, width = 2 * Pi / float(sectors[ring]);
            float along = std::fmod(angle + (ring % 2) * width / 2, width);
            float toRing = ring ? std::min(r - rings[ring], rings[ring + 1] - r) : rings[1] - r;
            float toSpoke = ring ? std::min(along, width - along) * r : 1e9f;
            lead = std::min({toRing, toSpoke, std::abs(r - RoseRadius) + (r > RoseRadius ? 0 : 1e9f)});
            heart = std::clamp(lead / 12, 0.0f, 1.0f);
            // The rings alternate warm and cool, the same all round: a designed window.
            const int ringColours[5] = {2, 0, 1, 6, 4};
            int sector = int((angle + (ring % 2) * width / 2) / width);
            pane = glass[(ringColours[ring] + (ring == 3 ? sector % 2 * 2 : 0)) % 7];
            if (r > RoseRadius) lead = r - RoseRadius;
        } else {
            int gx = int(x / Grid), gy = int(y / Grid);
            float best = 1e9f, second = 1e9f;
            int bx = 0, by = 0;
            for (int oy = -1; oy <= 1; ++oy)
                for (int ox = -1; ox <= 1; ++ox) {
                    float sx, sy;
                    site(gx + ox, gy + oy, sx, sy);
                    float d = std::hypot(x - sx, y - sy);
                    if (d < best)
                        second = best, best = d, bx = gx + ox, by = gy + oy;
                    else if (d < second)
                        second = d;
                }
            lead = (second - best) / 2;
            heart = std::clamp(lead / 10, 0.0f, 1.0f);
            pane = glass[int(HashNoise(bx, by, 8) * 7) % 7];
            pane = Scale(pane, 0.78f + 0.2f * HashNoise(bx, by, 9));
        }
        constexpr float LeadHalfWidth = 1.8f;
        if (lead < LeadHalfWidth) {
            // Rounded lead came: a dull highlight along its middle.
            float bevel = 1 - lead / LeadHalfWidth;
            return Mix(Colour{22, 20, 24}, Colour{92, 88, 96}, 0.7f * bevel * bevel);
        }
        // Light through the glass: a bright window centre, a glow in each pane,
        // and the ripples of hand-made glass.
        float light = 0.7f + 0.5f * std::exp(-std::hypot(x - RoseX, y - RoseY) / 240);
        float ripple = 0.9f + 0.18f * FractalNoise(x / 9, y / 9, 3, 61);
        Colour c = Scale(pane, light * ripple * (0.7f + 0.45f * heart));
        return Mix(c, {255, 250, 225}, 0.22f * Smooth(0.5f, 1.0f, heart) * light);
    });
}

// The old demo effect: interfering waves, round and round one smooth cycle of
// warm colours (well away from the trail's blues).
Colour PlasmaAt(float x, float y) {
    float v = std::sin(x / 37) + std::sin(y / 23 + x / 61) + std::sin(std::hypot(x - 290, y - 200) / 29) +
              std::sin(std::hypot(x - 80, y - 330) / 41);
    float t = v / 3 + 8 - std::floor(v / 3 + 8);
    return AlongRamp({{30, 6, 40},
                      {110, 20, 90},
                      {200, 50, 80},
                      {250, 150, 60},
                      {255, 225, 150},
                      {250, 150, 60},
                      {200, 50, 80},
                      {110, 20, 90},
                      {30, 6, 40}},
                     t);
}

// Plasma with a subject: a glass orb hanging over it, bending the plasma behind
// it, lit from the upper left, with its shadow on the plasma.
Canvas Plasma() {
    constexpr float OrbX = 300, OrbY = 190, OrbRadius = 118;
    return Painted([&](float x, float y) {
        float dx = (x - OrbX) / OrbRadius, dy = (y - OrbY) / OrbRadius, d2 = dx * dx + dy * dy;
        if (d2 >= 1) {
            float shadow = std::hypot(x - OrbX - 30, (y - OrbY - 40) * 1.4f) / OrbRadius;
            return Scale(PlasmaAt(x, y), 0.55f + 0.45f * Smooth(0.7f, 1.3f, shadow));
        }
        // Through the glass the plasma is magnified and swirled; the rim darkens, the
        // light side glows, and a window highlight sits at the upper left.
        float nz = std::sqrt(1 - d2), bend = 0.45f + 0.55f * nz;
        Colour seen = PlasmaAt(OrbX + (x - OrbX) * bend * 0.6f + 40 * dy, OrbY + (y - OrbY) * bend * 0.6f - 40 * dx);
        float light = std::max(0.0f, -0.5f * dx - 0.6f * dy + 0.62f * nz);
        Colour c = Scale(seen, 0.45f + 0.75f * light);
        c = Mix(c, {20, 0, 30}, std::pow(1 - nz, 3.0f));
        float highlight = std::exp(-(std::pow(dx + 0.38f, 2.0f) + std::pow(dy + 0.42f, 2.0f)) / 0.012f);
        return Mix(c, {255, 250, 240}, std::min(1.0f, 1.2f * highlight));
    });
}

// A Julia set with smooth colouring: deep blue sea, fiery filaments. Each pixel
// is the mean of 3 x 3 samples, so the filaments stay smooth lines instead of
// single-pixel speckle.
Colour JuliaAt(float x, float y) {
    const std::complex<float> k(-0.745f, 0.113f);
    std::complex<float> z((x - 288) / 200, (y - 198) / 200);
    int i = 0;
    constexpr int Limit = 120;
    while (i < Limit && std::norm(z) < 64) z = z * z + k, ++i;
    if (i == Limit) return Colour{10, 0, 30};
    float smooth = float(i) + 1 - std::log2(std::log2(std::norm(z)) / 2);
    float t = std::fmod(std::sqrt(std::max(0.0f, smooth)) / 3.0f, 1.0f);
    return AlongRamp(
        {{0, 8, 40}, {20, 60, 150}, {80, 200, 230}, {255, 240, 180}, {250, 140, 20}, {150, 20, 40}, {0, 8, 40}}, t);
}

Canvas Julia() {
    return Painted([](float x, float y) {
        Colour sum;
        for (int sy = 0; sy < 3; ++sy)
            for (int sx = 0; sx < 3; ++sx) sum = Add(sum, JuliaAt(x + (float(sx) - 1) / 3, y + (float(sy) - 1) / 3));
        return Scale(sum, 1.0f / 9);
    });
}

}   // namespace

std::vector<Canvas> LevelCanvases() {
    std::vector<Canvas> pictures;
    pictures.push_back(DuskHills());
    pictures.push_back(Sea());
    pictures.push_back(Nebula());
    pictures.push_back(StainedGlass());
    pictures.push_back(Plasma());
    pictures.push_back(Julia());
    return pictures;
}

std::vector<Rgb8> LevelColours(const std::vector<Canvas>& canvases) {
    // Every third pixel of every third row of each picture is enough to choose
    // from, and faster. Smooth ground (skies, seas, glows) counts several times
    // over: there a step between entries shows as a band or a grid of dots,
    // where in busy detail it hides.
    std::vector<Colour> samples;
    for (const Canvas& canvas : canvases)
        for (int y = 1; y + 1 < canvas.height; y += 3)
            for (int x = (y / 3) % 3; x + 1 < canvas.width; x += 3) {
                const Colour& c = canvas.colour[y * canvas.width + x];
                const Colour& right = canvas.colour[y * canvas.width + x + 1];
                const Colour& below = canvas.colour[(y + 1) * canvas.width + x];
                float change = std::max({std::abs(c.r - right.r), std::abs(c.g - right.g), std::abs(c.b - right.b),
                                         std::abs(c.r - below.r), std::abs(c.g - below.g), std::abs(c.b - below.b)});
                int weight = change < SmoothChange ? SmoothWeight : change < 3 * SmoothChange ? 2 : 1;
                for (int i = 0; i < weight; ++i) samples.push_back(c);
            }
    return Refined(samples, MedianCut(samples, LevelEntries), 8);
}

IndexedPicture LevelPicture(const Canvas& canvas, const ColourTable& gamePalette) {
    IndexedPicture result(canvas.width, canvas.height);
    result.colours = gamePalette;
    Mapping mapping;
    mapping.choices = Entries(RangeLevels);
    mapping.betweenNearest = true;
    // First over every shared entry, to find the ones this picture needs most;
    // the few it would use for a handful of pixels would only speckle it.
    MapIntoPalette(canvas, result, 0, 0, mapping);
    std::vector<int> uses(256);
    for (uint8_t pixel : result.pixels) ++uses[pixel];
    std::stable_sort(mapping.choices.begin(), mapping.choices.end(), [&](int a, int b) { return uses[a] > uses[b]; });
    mapping.choices.resize(std::min<size_t>(mapping.choices.size(), PictureEntries));
    std::erase_if(mapping.choices, [&](int entry) { return uses[entry] == 0; });
    MapIntoPalette(canvas, result, 0, 0, mapping);
    return result;
}
