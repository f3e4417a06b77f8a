#include "tools/colour_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The 8 x 8 Bayer matrix: thresholds for ordered dithering.
constexpr int Bayer8[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},    {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},   {63, 31, 55, 23, 61, 29, 53, 21},
};

// A threshold field without a lattice (interleaved gradient noise): dithered
// between two entries the picture shows fine irregular grain, where the Bayer
// matrix lines its dots up into a grid that shows when the page is enlarged.
float GrainThreshold(int x, int y) {
    float t = 0.06711056f * float(x) + 0.00583715f * float(y);
    t = 52.9829189f * (t - std::floor(t));
    return t - std::floor(t);
}

float Channel(const Colour& c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

// A group of samples that MedianCut may split further.
struct Bucket {
    std::vector<Colour> samples;
    int widestAxis() const {
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (const Colour& c : samples)
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], Channel(c, a));
                hi[a] = std::max(hi[a], Channel(c, a));
            }
        int best = 0;
        // On a tie the earlier axis stays, red before green before blue, which keeps the result
        // repeatable.
        for (int a = 1; a < 3; ++a)
            if (hi[a] - lo[a] > hi[best] - lo[best]) best = a;
        return best;
    }
    // The range along the widest axis times the square root of the sample count: a range of 30
    // over 100 samples scores 300 and is split before a range of 90 over 4 samples, which scores
    // 180.
    float spread() const {
        int a = widestAxis();
        float lo = 1e9f, hi = -1e9f;
        for (const Colour& c : samples) {
            lo = std::min(lo, Channel(c, a));
            hi = std::max(hi, Channel(c, a));
        }
        // Weighing by population gives big smooth areas more entries.
        return (hi - lo) * std::sqrt(float(samples.size()));
    }
};

// Weighted like the eye: green counts most, blue least.
float Distance(Colour c, Colour t) {
    float dr = c.r - t.r, dg = c.g - t.g, db = c.b - t.b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// The lowest index wins a tie. The table needs at least one entry, as 0 is returned even for an
// empty one.
size_t Nearest(const std::vector<Colour>& table, Colour c) {
    float bestDistance = std::numeric_limits<float>::max();
    size_t best = 0;
    for (size_t i = 0; i < table.size(); ++i)
        if (float d = Distance(c, table[i]); d < bestDistance) bestDistance = d, best = i;
    return best;
}

constexpr float MaxPartnerDistance = 9 * 48 * 48;
constexpr float PairContrastWeight = 0.15f;

// The nearest entry and the partner that, mixed with it, comes closest to the
// colour; the threshold picks one of the two in proportion to the mix.
size_t BetweenNearest(const std::vector<Colour>& table, Colour c, float threshold) {
    size_t nearest = Nearest(table, c), partner = nearest;
    const Colour& n = table[nearest];
    float bestDistance = Distance(c, n), bestMix = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        Colour d{table[i].r - n.r, table[i].g - n.g, table[i].b - n.b};
        float length = 3 * d.r * d.r + 4 * d.g * d.g + 2 * d.b * d.b;
        // Only near neighbours: a far partner would scatter specks of its colour.
        if (length <= 0 || length > MaxPartnerDistance) continue;
        float mix =
            std::clamp((3 * (c.r - n.r) * d.r + 4 * (c.g - n.g) * d.g + 2 * (c.b - n.b) * d.b) / length, 0.0f, 0.5f);
        // The pair's own contrast counts against it: a dither between far-apart
        // entries matches the colour on average but shows as a grid of dots.
        if (float distance = Distance(c, Mix(n, table[i], mix)) + PairContrastWeight * mix * length;
            distance < bestDistance)
            bestDistance = distance, partner = i, bestMix = mix;
    }
    return threshold < bestMix ? partner : nearest;
}

}   // namespace

std::vector<Rgb8> MedianCut(const std::vector<Colour>& samples, int count) {
    std::vector<Bucket> buckets(1);
    buckets[0].samples = samples;
    while (int(buckets.size()) < count) {
        size_t widest = 0;
        float best = -1;
        for (size_t i = 0; i < buckets.size(); ++i) {
            // A single sample can't be split, so it ranks below everything else.
            float s = buckets[i].samples.size() > 1 ? buckets[i].spread() : -1;
            if (s > best) best = s, widest = i;
        }
        // What remains are single samples or groups of one colour. The table is then filled up to
        // count by repeating its last colour.
        if (best <= 0) break;
        Bucket& b = buckets[widest];
        int axis = b.widestAxis();
        // A stable sort keeps samples that are equal on this axis in their input order, so the
        // split doesn't depend on the library's sorting method.
        std::stable_sort(b.samples.begin(), b.samples.end(),
                         [axis](const Colour& p, const Colour& q) { return Channel(p, axis) < Channel(q, axis); });
        Bucket upper;
        // The upper half is copied out before the resize discards it; of 5 samples, 2 stay and 3
        // move. The reference b may dangle after the push_back below, so it must not be used
        // beyond that.
        upper.samples.assign(b.samples.begin() + b.samples.size() / 2, b.samples.end());
        b.samples.resize(b.samples.size() / 2);
        buckets.push_back(std::move(upper));
    }
    std::vector<Rgb8> result;
    for (const Bucket& b : buckets) {
        Colour sum;
        for (const Colour& c : b.samples) sum = Add(sum, c);
        // Without any samples the one bucket is empty, and the max keeps the division from being
        // by zero.
        result.push_back(ToRgb8(Scale(sum, 1.0f / float(std::max<size_t>(1, b.samples.size())))));
    }
    while (int(result.size()) < count) result.push_back(result.empty() ? Rgb8{} : result.back());
    return result;
}

std::vector<Rgb8> Refined(const std::vector<Colour>& samples, std::vector<Rgb8> colours, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        std::vector<Colour> table(colours.size());
        std::transform(colours.begin(), colours.end(), table.begin(), ToColour);
        std::vector<Colour> sums(table.size());
        std::vector<int> counts(table.size());
        for (const Colour& sample : samples) {
            size_t nearest = Nearest(table, sample);
            sums[nearest] = Add(sums[nearest], sample);
            ++counts[nearest];
        }
        // A colour no sample is nearest to stays where it is.
        for (size_t i = 0; i < table.size(); ++i)
            if (counts[i]) colours[i] = ToRgb8(Scale(sums[i], 1.0f / float(counts[i])));
    }
    return colours;
}

void MapIntoPalette(const Canvas& canvas, IndexedPicture& picture, int x0, int y0, const Mapping& mapping) {
    std::vector<Colour> table;
    for (int index : mapping.choices) table.push_back(ToColour(picture.colours[index]));
    const Box& area = mapping.area;
    for (int y = std::max(0, area.top); y < std::min(canvas.height, area.bottom); ++y)
        for (int x = std::max(0, area.left); x < std::min(canvas.width, area.right); ++x) {
            int px = x0 + x, py = y0 + y;
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
            float a = canvas.alpha[y * canvas.width + x];
            if (a < mapping.keyBelow) {
                picture.at(px, py) = 0;
                continue;
            }
            Colour c = Scale(canvas.colour[y * canvas.width + x], std::min(a, 1.0f));
            if (mapping.betweenNearest) {
                picture.at(px, py) = uint8_t(mapping.choices[BetweenNearest(table, c, GrainThreshold(px, py))]);
                continue;
            }
            float threshold = (float(Bayer8[py & 7][px & 7]) + 0.5f) / 64.0f;
            float offset = threshold - 0.5f;
            c = Add(c, {offset * mapping.dither, offset * mapping.dither, offset * mapping.dither});
            picture.at(px, py) = uint8_t(mapping.choices[Nearest(table, c)]);
        }
}

std::vector<int> EntryRange(int first, int count) {
    std::vector<int> entries;
    // A negative count would become a huge size in the cast, so it is treated as 0 and gives an
    // empty list.
    entries.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) entries.push_back(first + i);
    return entries;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
