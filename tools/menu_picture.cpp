/*
 * Paints the menu in full colour and reduces it to one 256-entry palette, shared out so that balls
 * and lettering do not compete for entries. MenuPicture paints logo and panel on one canvas, gives
 * the seven balls entries 1 to 168, then has MapWithChosenColours pick the remaining 87 for the
 * canvas. The ball entries must be written first, because the second mapping starts from a copy of
 * that palette. WithOwnPalette runs the same colour choice alone for other pictures.
 */
#include "tools/menu_picture.h"

#include <cmath>

#include "tools/colour_mapping.h"
#include "tools/drawing.h"
#include "tools/lettering.h"

namespace {

// The seven balls' colours, dark to light.
const std::vector<Colour> BallRamps[7] = {
    {{50, 0, 10}, {190, 20, 30}, {255, 90, 80}, {255, 230, 220}},
    {{50, 24, 0}, {210, 110, 0}, {255, 190, 60}, {255, 245, 220}},
    {{40, 40, 0}, {200, 190, 0}, {255, 250, 90}, {255, 255, 230}},
    {{0, 40, 10}, {20, 160, 50}, {110, 240, 110}, {230, 255, 230}},
    {{0, 30, 50}, {0, 150, 200}, {90, 225, 255}, {230, 255, 255}},
    {{10, 10, 60}, {40, 60, 220}, {130, 150, 255}, {235, 235, 255}},
    {{40, 0, 50}, {160, 30, 190}, {230, 120, 255}, {250, 230, 255}},
};

// Shrinks the lettering one step at a time until it fits 333 pixels, measured with its style, or
// the cap height reaches 20, then centres it in the left 335. As y is 6 + cap, the top stays put
// whatever size comes out.
void PaintLogo(Canvas& canvas) {
    LetterStyle style = LogoStyle(3.0f);
    style.shadowX = 4, style.shadowY = 4;
    int cap = 60;
    TextMask mask = RenderText(FontDisplay, cap, "ZORVEX", 2);
    while (LetteringWidth(mask, style) > 333 && cap > 20) mask = RenderText(FontDisplay, --cap, "ZORVEX", 2);
    int w = LetteringWidth(mask, style);
    PaintLettering(canvas, mask, (335 - w) / 2, 6 + cap, cap, style);
}

// A raised slab like the board's tiles: a bright bevel lit from the upper left,
// a dark one below right, a face darkening downwards, and a groove inside the bevel.
void PaintPanel(Canvas& canvas) {
    const Box panel{0, 140, 295, 308};
    for (int y = panel.top; y < panel.bottom; ++y)
        for (int x = panel.left; x < panel.right; ++x) {
            int fromLeft = x - panel.left, fromTop = y - panel.top, fromRight = panel.right - 1 - x,
                fromBottom = panel.bottom - 1 - y;
            // Distance to the nearest side, which picks the layer: 0 is the rim, 1 and 2 the bevel
            // (pure bevel colour, then half way to the face), 4 the groove, and all else plain
            // face.
            int edge = std::min({fromLeft, fromTop, fromRight, fromBottom});
            // Ties count as lit, so the top right and bottom left corner pixels take the bright
            // rim.
            bool lit = std::min(fromLeft, fromTop) <= std::min(fromRight, fromBottom);
            float down = float(fromTop) / float(panel.height());
            Colour face = Mix({44, 52, 120}, {16, 18, 52}, down);
            Colour c = face;
            if (edge == 0)
                c = lit ? Colour{150, 170, 255} : Colour{6, 6, 24};
            else if (edge < 3)
                c = lit ? Mix({100, 120, 230}, face, float(edge - 1) / 2)
                        : Mix({10, 10, 36}, face, float(edge - 1) / 2);
            else if (edge == 4)
                c = lit ? Scale(face, 0.55f) : Mix(face, {120, 140, 240}, 0.5f);   // the groove
            canvas.blend(x, y, c, 1);
        }
    // The menu speaks with the boards' voice: gold keys, pale words, the condensed face.
    LetterStyle keyStyle;
    keyStyle.gradient = {{255, 255, 214}, {255, 226, 80}, {240, 160, 10}, {170, 70, 0}};
    keyStyle.outline = {40, 18, 8};
    keyStyle.outlineWidth = 1.4f;
    keyStyle.shadowX = 1, keyStyle.shadowY = 1;
    keyStyle.gloss = 0.3f;
    LetterStyle wordStyle = keyStyle;
    wordStyle.gradient = {{255, 255, 255}, {200, 236, 255}, {120, 180, 245}};
    wordStyle.outline = {6, 10, 40};
    struct Line {
        const char* key;
        const char* words;
    };
    const Line lines[] = {{"1", "New Game"}, {"2", "Training"}, {"3", "High Scores"}, {"4", "Help"}, {"5", "Exit"}};
    int baseline = 173;
    for (const Line& line : lines) {
        PaintLettering(canvas, RenderText(FontCondensed, 18, line.key, 1), 52, baseline, 18, keyStyle);
        PaintLettering(canvas, RenderText(FontCondensed, 18, line.words, 1.5f), 88, baseline, 18, wordStyle);
        baseline += 24;
    }
    const Line small[] = {{"M", "Music on/off"}, {"S", "Sound on/off"}};
    int x = 30;
    for (const Line& line : small) {
        PaintLettering(canvas, RenderText(FontCondensed, 12, line.key, 1), x, 295, 12, keyStyle);
        PaintLettering(canvas, RenderText(FontCondensed, 12, line.words, 1), x + 16, 295, 12, wordStyle);
        x += 134;
    }
}

}   // namespace

const std::vector<Colour>& LogoGradient() {
    static const std::vector<Colour> gradient = {
        {255, 255, 230}, {255, 230, 70}, {255, 140, 20}, {220, 40, 60}, {120, 10, 90}};
    return gradient;
}

LetterStyle LogoStyle(float outlineWidth) {
    LetterStyle style;
    style.gradient = LogoGradient();
    style.outline = {30, 6, 40};
    style.outlineWidth = outlineWidth;
    style.gloss = 0.35f;
    return style;
}

namespace {

// Fills entries first .. of the picture's palette from the canvas (median cut)
// and maps the canvas into them.
void MapWithChosenColours(const Canvas& canvas, IndexedPicture& picture, int first, float dither) {
    // Takes all entries from first to the end: 255 for first = 1, 87 for 169. Entries below first
    // are left as they are, which MenuPicture needs for its ball ramps.
    int count = 256 - first;
    std::vector<Colour> samples;
    // Colours are sampled as they look over black, so {200, 100, 0} at alpha 0.5 counts as {100,
    // 50, 0}. Pixels fainter than 0.35 are left out and use up no entries.
    for (size_t i = 0; i < canvas.colour.size(); ++i)
        if (canvas.alpha[i] >= 0.35f) samples.push_back(Scale(canvas.colour[i], std::min(1.0f, canvas.alpha[i])));
    std::vector<Rgb8> chosen = MedianCut(samples, count);
    for (int i = 0; i < count; ++i) picture.colours[first + i] = chosen[i];
    Mapping mapping;
    mapping.choices = EntryRange(first, count);
    mapping.dither = dither;
    MapIntoPalette(canvas, picture, 0, 0, mapping);
}

}   // namespace

IndexedPicture WithOwnPalette(const Canvas& canvas, float dither) {
    IndexedPicture picture(canvas.width, canvas.height);
    MapWithChosenColours(canvas, picture, 1, dither);
    return picture;
}

IndexedPicture MenuPicture() {
    Canvas canvas(MenuWidth, MenuHeight);
    PaintLogo(canvas);
    PaintPanel(canvas);
    IndexedPicture picture(MenuWidth, MenuHeight);
    // Each ball gets a smooth ramp of its own and is mapped without dither: no
    // screen-door grid when scaled up. The ramp holds exactly the sphere's own
    // shades: its edge fading into black, its lit surface, its highlight.
    constexpr int EdgeShades = 3, SurfaceShades = 16, HighlightShades = 5;
    // 24 shades a ball, so the ramps start at 1, 25, 49 and so on up to 145, and the last ends at
    // 168.
    constexpr int BallShades = EdgeShades + SurfaceShades + HighlightShades;
    for (int k = 0; k < 7; ++k) {
        Canvas ball(MenuWidth, MenuHeight);
        // 58 pixels square in a 60 pixel cell, which leaves a one pixel gap round the ball.
        Box box{60 * k + 1, 81, 60 * k + 59, 139};
        const std::vector<Colour>& ramp = BallRamps[k];
        PaintSphere(ball, box, ramp);
        int first = 1 + k * BallShades;
        std::vector<Colour> shades;
        // A quarter, a half and three quarters of the darkest shade. 0 would be plain black, and 1
        // is already the first surface shade.
        for (int i = 1; i <= EdgeShades; ++i)
            shades.push_back(Scale(AlongRamp(ramp, SphereDarkest), float(i) / (EdgeShades + 1)));
        // Dividing by 15 makes the 16 steps take in both ends of the surface range.
        for (int i = 0; i < SurfaceShades; ++i)
            shades.push_back(
                AlongRamp(ramp, SphereDarkest + (SphereLightest - SphereDarkest) * float(i) / (SurfaceShades - 1)));
        // Starts at a fifth, since 0 would repeat the last surface shade, and ends exactly on the
        // ramp's last colour.
        for (int i = 1; i <= HighlightShades; ++i)
            shades.push_back(Mix(AlongRamp(ramp, SphereLightest), ramp.back(), float(i) / HighlightShades));
        for (int i = 0; i < BallShades; ++i) picture.colours[first + i] = ToRgb8(shades[i]);
        Mapping mapping;
        mapping.choices = EntryRange(first, BallShades);
        mapping.area = box;
        MapIntoPalette(ball, picture, 0, 0, mapping);
    }
    // The logo and the panel share the other entries; the balls' boxes stay as mapped.
    IndexedPicture rest(MenuWidth, MenuHeight);
    rest.colours = picture.colours;
    MapWithChosenColours(canvas, rest, 1 + 7 * BallShades, 14);
    // Only pixels still 0 take the second mapping, so ball pixels win. Neither mapping has index 0
    // among its choices, so 0 can stand for unpainted.
    for (int y = 0; y < MenuHeight; ++y)
        for (int x = 0; x < MenuWidth; ++x)
            if (!picture.at(x, y)) picture.at(x, y) = rest.at(x, y);
    picture.colours = rest.colours;
    return picture;
}
