#pragma once
#include <string>
#include <vector>

#include "tools/image.h"

// The fonts the generator letters with, from Debian's font packages.
enum FontFace { FontDisplay, FontCondensed, FontSans, FontLabel, FontCount };

// Coverage of a line of text: `baseline` is the row of the baseline, the pen starts at column `penX`.
struct TextMask {
    int width = 0, height = 0;
    int penX = 0, baseline = 0;
    int inkLeft = 0, inkRight = 0;   // the columns that hold ink
    std::vector<float> coverage;
    float at(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0 : coverage[y * width + x]; }
};

// Renders text with the cap height given in pixels (the height of an "H").
// Returns an empty mask (width 0) when the font cannot be read.
// `stretch` widens the letters (1 leaves them as the font draws them).
TextMask RenderText(FontFace face, int capHeight, const std::string& text, float extraSpacing = 0, float stretch = 1);

// How lettering is painted: a vertical gradient over the cap height, a dark
// outline and a soft drop shadow.
struct LetterStyle {
    std::vector<Colour> gradient;   // top to bottom
    Colour outline{10, 6, 24};
    float outlineWidth = 1.6f;
    int shadowX = 2, shadowY = 2;
    float shadowOpacity = 0.7f;
    float gloss = 0.0f;   // a lighter band along the top of the letters
};

// Paints the mask so that its ink starts at column x (its left ink edge) and its
// baseline falls on row `baseline` of the canvas; returns the ink width.
int PaintLettering(Canvas& canvas, const TextMask& mask, int x, int baseline, int capHeight, const LetterStyle& style);

// The ink width the lettering of a mask takes, outline included.
int LetteringWidth(const TextMask& mask, const LetterStyle& style);

// Fails (and says so on stderr) when a font file is missing.
bool FontsAvailable();
