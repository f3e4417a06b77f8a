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

void PaintLogo(Canvas& canvas) {
    LetterStyle style;
    style.gradient = {{255, 255, 230}, {255, 230, 70}, {255, 140, 20}, {220, 40, 60}, {120, 10, 90}};
    style.outline = {30, 6, 40};
    style.outlineWidth = 3.0f;
    style.shadowX = 4, style.shadowY = 4;
    style.gloss = 0.35f;
    int cap = 60;
    TextMask mask = RenderText(FontDisplay, cap, "ZORVEX", 2);
    while (LetteringWidth(mask, style) > 333 && cap > 20) mask = RenderText(FontDisplay, --cap, "ZORVEX", 2);
    int w = LetteringWidth(mask, style);
    PaintLettering(canvas, mask, (335 - w) / 2, 6 + cap, cap, style);
}

void PaintPanel(Canvas& canvas) {
    const Box panel{2, 142, 293, 306};
    // A dark glass panel with a glowing frame.
    for (int y = panel.top - 2; y < panel.bottom + 2; ++y)
        for (int x = panel.left - 2; x < panel.right + 2; ++x) {
            int edge = std::min({x - panel.left, panel.right - 1 - x, y - panel.top, panel.bottom - 1 - y});
            if (edge < 0) canvas.blend(x, y, {40, 140, 255}, 0.35f);
            else if (edge < 2) canvas.blend(x, y, Mix({120, 220, 255}, {30, 90, 220}, float(y - panel.top) / 164), 1);
            else canvas.blend(x, y, Mix({18, 22, 70}, {6, 6, 24}, float(y - panel.top) / 164), 1);
        }
    LetterStyle keyStyle;
    keyStyle.gradient = {{255, 255, 210}, {255, 220, 60}, {230, 130, 0}};
    keyStyle.outline = {40, 18, 8};
    keyStyle.outlineWidth = 1.4f;
    keyStyle.shadowX = 1, keyStyle.shadowY = 1;
    LetterStyle wordStyle = keyStyle;
    wordStyle.gradient = {{255, 255, 255}, {190, 230, 255}, {110, 170, 240}};
    wordStyle.outline = {6, 10, 40};
    struct Line {
        const char* key;
        const char* words;
    };
    const Line lines[] = {{"1", "New Game"}, {"2", "Training"}, {"3", "High Scores"}, {"4", "Help"}, {"5", "Exit"}};
    int baseline = 170;
    for (const Line& line : lines) {
        PaintLettering(canvas, RenderText(FontSans, 15, line.key), 44, baseline, 15, keyStyle);
        PaintLettering(canvas, RenderText(FontSans, 15, line.words), 84, baseline, 15, wordStyle);
        baseline += 24;
    }
    const Line small[] = {{"M", "Music on/off"}, {"S", "Sound on/off"}};
    int x = 20;
    for (const Line& line : small) {
        PaintLettering(canvas, RenderText(FontSans, 10, line.key), x, 294, 10, keyStyle);
        PaintLettering(canvas, RenderText(FontSans, 10, line.words), x + 18, 294, 10, wordStyle);
        x += 140;
    }
}

}  // namespace

namespace {

// Fills entries first .. of the picture's palette from the canvas (median cut)
// and maps the canvas into them.
void MapWithChosenColours(const Canvas& canvas, IndexedPicture& picture, int first, float dither) {
    int count = 256 - first;
    std::vector<Colour> samples;
    for (size_t i = 0; i < canvas.colour.size(); ++i)
        if (canvas.alpha[i] >= 0.35f) samples.push_back(Scale(canvas.colour[i], std::min(1.0f, canvas.alpha[i])));
    std::vector<Rgb8> chosen = MedianCut(samples, count);
    for (int i = 0; i < count; ++i) picture.colours[first + i] = chosen[i];
    Mapping mapping;
    mapping.choices = EntryRange(first, count);
    mapping.dither = dither;
    MapIntoPalette(canvas, picture, 0, 0, mapping);
}

}  // namespace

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
    constexpr int BallShades = EdgeShades + SurfaceShades + HighlightShades;
    for (int k = 0; k < 7; ++k) {
        Canvas ball(MenuWidth, MenuHeight);
        Box box{60 * k + 1, 81, 60 * k + 59, 139};
        const std::vector<Colour>& ramp = BallRamps[k];
        PaintSphere(ball, box, ramp);
        int first = 1 + k * BallShades;
        std::vector<Colour> shades;
        for (int i = 1; i <= EdgeShades; ++i) shades.push_back(Scale(AlongRamp(ramp, SphereDarkest), float(i) / (EdgeShades + 1)));
        for (int i = 0; i < SurfaceShades; ++i)
            shades.push_back(AlongRamp(ramp, SphereDarkest + (SphereLightest - SphereDarkest) * float(i) / (SurfaceShades - 1)));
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
    for (int y = 0; y < MenuHeight; ++y)
        for (int x = 0; x < MenuWidth; ++x)
            if (!picture.at(x, y)) picture.at(x, y) = rest.at(x, y);
    picture.colours = rest.colours;
    return picture;
}
