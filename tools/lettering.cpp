/*
 * Turns text into coverage masks with FreeType and paints them as outlined, shaded lettering.
 * RenderText lays out the glyphs and records which columns hold ink; LetteringWidth and
 * PaintLettering then measure and place the text by those ink edges, not by the pen. The fonts are
 * opened once, at first use, and shared. RenderText changes the size and transform of the shared
 * face, so calls for the same font must not overlap. A font that cannot be opened leaves a null
 * face, which FontsAvailable reports and RenderText answers with an empty mask.
 */
#include "tools/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/drawing.h"

namespace {

const char* const FontPaths[FontCount] = {ZORVEX_FONT_DISPLAY, ZORVEX_FONT_CONDENSED, ZORVEX_FONT_SANS,
                                          ZORVEX_FONT_LABEL};

struct FontLibrary {
    FT_Library library = nullptr;
    FT_Face faces[FontCount] = {};
    FontLibrary() {
        // FreeType calls return nonzero on failure; without a library the faces stay null and
        // count as missing.
        if (FT_Init_FreeType(&library)) return;
        for (int i = 0; i < FontCount; ++i)
            if (FT_New_Face(library, FontPaths[i], 0, &faces[i])) faces[i] = nullptr;
    }
    ~FontLibrary() {
        // Faces go first, since FT_Done_FreeType destroys those the library still holds.
        for (FT_Face face : faces)
            if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

FontLibrary& Fonts() {
    static FontLibrary fonts;
    return fonts;
}

// The pixel size at which the face's "H" is capHeight pixels tall.
int PixelSizeForCap(FT_Face face, int capHeight) {
    // Measures at a large trial size and scales: an H 140 pixels tall at size 200 means a cap
    // height of 28 needs size 40. The face is left at 200, so the caller must set the size
    // returned.
    FT_Set_Pixel_Sizes(face, 0, 200);
    if (FT_Load_Char(face, 'H', FT_LOAD_DEFAULT)) return capHeight;
    float capAt200 = float(face->glyph->metrics.height) / 64.0f;
    return std::max(1, int(std::lround(200.0f * float(capHeight) / capAt200)));
}

}   // namespace

bool FontsAvailable() {
    bool all = true;
    for (int i = 0; i < FontCount; ++i)
        if (!Fonts().faces[i]) {
            std::fprintf(stderr, "zorvex-assets: cannot read the font %s\n", FontPaths[i]);
            all = false;
        }
    return all;
}

TextMask RenderText(FontFace which, int capHeight, const std::string& text, float extraSpacing, float stretch) {
    TextMask mask;
    FT_Face face = Fonts().faces[which];
    if (!face) return mask;
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(PixelSizeForCap(face, capHeight)));
    FT_Matrix widen{FT_Fixed(stretch * 65536), 0, 0, 0x10000};
    FT_Set_Transform(face, &widen, nullptr);
    // Metrics are in 1/64 pixel and the descender is negative, hence the shift and the sign; 2
    // spare rows go on either side.
    int ascent = int(face->size->metrics.ascender >> 6) + 2, descent = int(-face->size->metrics.descender >> 6) + 2;
    // First pass measures, the second draws.
    float pen = 0;
    FT_UInt previous = 0;
    std::vector<float> penAt;
    for (unsigned char ch : text) {
        FT_UInt glyph = FT_Get_Char_Index(face, ch);
        if (previous && glyph && FT_HAS_KERNING(face)) {
            FT_Vector kern;
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_DEFAULT, &kern);
            // The face's transform does not reach kerning, so the stretch is applied by hand; the
            // advance below already includes it.
            pen += float(kern.x) / 64.0f * stretch;
        }
        penAt.push_back(pen);
        FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT);
        pen += float(face->glyph->advance.x) / 64.0f + extraSpacing;
        previous = glyph;
    }
    mask.penX = 2;
    mask.width = int(std::ceil(pen)) + int(float(capHeight) * stretch) + 4;
    mask.height = ascent + descent;
    mask.baseline = ascent;
    mask.coverage.assign(size_t(mask.width) * mask.height, 0.0f);
    for (size_t i = 0; i < text.size(); ++i) {
        FT_UInt glyph = FT_Get_Char_Index(face, (unsigned char)text[i]);
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT)) continue;
        // Bitmaps land on whole columns, so the pen's fraction goes into the outline before
        // rendering: a pen at 10.25 shifts the outline by 16/64 and the bitmap is placed from 10.
        float frac = penAt[i] - std::floor(penAt[i]);
        FT_Outline_Translate(&face->glyph->outline, FT_Pos(frac * 64), 0);
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        int ox = mask.penX + int(std::floor(penAt[i])) + face->glyph->bitmap_left;
        int oy = mask.baseline - face->glyph->bitmap_top;
        for (unsigned y = 0; y < bm.rows; ++y)
            for (unsigned x = 0; x < bm.width; ++x) {
                int mx = ox + int(x), my = oy + int(y);
                if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) continue;
                float& c = mask.coverage[my * mask.width + mx];
                // Neighbouring glyphs can overlap, so coverage adds up, capped at 1.
                c = std::min(1.0f, c + float(bm.buffer[y * bm.pitch + x]) / 255.0f);
            }
    }
    FT_Set_Transform(face, nullptr, nullptr);
    mask.inkLeft = mask.width;
    mask.inkRight = 0;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y) > 0.02f) {
                mask.inkLeft = std::min(mask.inkLeft, x);
                mask.inkRight = std::max(mask.inkRight, x + 1);
            }
    // Without ink, as for a blank text, both edges become 0 and the ink width is zero.
    if (mask.inkRight == 0) mask.inkLeft = 0;
    return mask;
}

// The margin must match PaintLettering's: an outline of 2.5 rounds up to 3 a side, so 100 columns
// of ink with shadowX 1 take 107.
int LetteringWidth(const TextMask& mask, const LetterStyle& style) {
    return mask.inkRight - mask.inkLeft + 2 * int(std::ceil(style.outlineWidth)) + std::max(0, style.shadowX);
}

int PaintLettering(Canvas& canvas, const TextMask& mask, int x, int baseline, int capHeight, const LetterStyle& style) {
    int margin = int(std::ceil(style.outlineWidth));
    // Puts the outline's left edge on x: with a margin of 3 and inkLeft 4, mask column 4 lands on
    // x + 3.
    int dx = x + margin - mask.inkLeft, dy = baseline - mask.baseline;
    // The outline: the mask grown by the outline width, with a soft edge.
    int w = mask.width, h = mask.height;
    std::vector<float> grown(size_t(w) * h, 0.0f);
    for (int y = 0; y < h; ++y)
        for (int xx = 0; xx < w; ++xx) {
            float best = 0;
            for (int oy = -margin; oy <= margin; ++oy)
                for (int ox = -margin; ox <= margin; ++ox) {
                    float d = std::sqrt(float(ox * ox + oy * oy));
                    // The edge fades over one pixel: for a width of 1.6, offsets up to 1.1 away
                    // count in full and one at distance 2 counts 0.1.
                    float reach = std::clamp(style.outlineWidth + 0.5f - d, 0.0f, 1.0f);
                    best = std::max(best, mask.at(xx + ox, y + oy) * reach);
                }
            grown[y * w + xx] = best;
        }
    auto grownAt = [&](int gx, int gy) { return gx < 0 || gy < 0 || gx >= w || gy >= h ? 0.0f : grown[gy * w + gx]; };
    // The shadow gets a pass of its own before the lettering, so that no letter's shadow darkens
    // its neighbour.
    for (int y = -margin; y < h + margin + style.shadowY; ++y)
        for (int xx = -margin; xx < w + margin + style.shadowX; ++xx) {
            float shadow = grownAt(xx - style.shadowX, y - style.shadowY) * style.shadowOpacity;
            canvas.blend(xx + dx, y + dy, {0, 0, 0}, shadow);
        }
    for (int y = 0; y < h; ++y)
        for (int xx = 0; xx < w; ++xx) {
            canvas.blend(xx + dx, y + dy, style.outline, grown[y * w + xx]);
            float c = mask.at(xx, y);
            if (c <= 0) continue;
            // 0 at the top of the capitals and 1 at the baseline; descenders exceed 1 and take the
            // gradient's last colour, as AlongRamp clamps.
            float t = float(y - (mask.baseline - capHeight)) / float(std::max(1, capHeight));
            Colour fill = AlongRamp(style.gradient, t);
            if (style.gloss > 0 && t < 0.4f) fill = Mix(fill, {255, 255, 255}, style.gloss * (0.4f - t) / 0.4f);
            canvas.blend(xx + dx, y + dy, fill, c);
        }
    // Leaves out the shadow, which LetteringWidth counts.
    return mask.inkRight - mask.inkLeft + 2 * margin;
}
