/*
 * Paints the parts of a classic dialog as filled rectangles, text and a few shapes on one ImGui
 * draw list. What is added later covers what came before, so the order of calls within each method
 * shapes the result: faces go down before bevels, and bevels before arrows or crosses. The larger
 * parts are put together from fill, bevel, arrow and mnemonicText. Sizes come from `scale` and
 * edge thickness from `line`, and both must be set, with the list, before painting.
 */
#include "platform/classic_look.h"

#include <cmath>
#include <string>

using namespace ClassicColour;

namespace {
ImVec2 Add(ImVec2 a, float dx, float dy) { return ImVec2(a.x + dx, a.y + dy); }
}   // namespace

void ClassicPainter::fill(ImVec2 min, ImVec2 max, ImU32 colour) const { list->AddRectFilled(min, max, colour); }

void ClassicPainter::bevel(ImVec2 min, ImVec2 max, BevelStyle style) const {
    // Each edge: top-left colour, bottom-right colour, outermost first.
    ImU32 edges[2][2];
    switch (style) {
    case BevelRaised:
        edges[0][0] = Highlight, edges[0][1] = DarkShadow, edges[1][0] = Light, edges[1][1] = Shadow;
        break;
    case BevelPressed:
        edges[0][0] = DarkShadow, edges[0][1] = Highlight, edges[1][0] = Shadow, edges[1][1] = Light;
        break;
    case BevelSunken:
        edges[0][0] = Shadow, edges[0][1] = Highlight, edges[1][0] = DarkShadow, edges[1][1] = Light;
        break;
    case BevelWindow:
        edges[0][0] = Light, edges[0][1] = DarkShadow, edges[1][0] = Highlight, edges[1][1] = Shadow;
        break;
    }
    const float s = line;
    // The top and left strips stop one line short, so the top right and bottom left corners keep
    // the bottom-right colour. With a line of 1, a box from 0,0 to 10,10 has its right strip at x
    // 9 to 10 and its top strip at x 0 to 9; the second edge then runs inside 1,1 to 9,9.
    for (const auto& edge : edges) {
        fill(Add(max, -s, min.y - max.y), max, edge[1]);    // right
        fill(ImVec2(min.x, max.y - s), max, edge[1]);       // bottom
        fill(min, ImVec2(max.x - s, min.y + s), edge[0]);   // top
        fill(min, ImVec2(min.x + s, max.y - s), edge[0]);   // left
        min = Add(min, s, s);
        max = Add(max, -s, -s);
    }
}

void ClassicPainter::etchedFrame(ImVec2 min, ImVec2 max) const {
    const float s = line;
    auto frame = [&](ImVec2 a, ImVec2 b, ImU32 colour) {
        fill(a, ImVec2(b.x, a.y + s), colour);
        fill(ImVec2(a.x, b.y - s), b, colour);
        fill(a, ImVec2(a.x + s, b.y), colour);
        fill(ImVec2(b.x - s, a.y), b, colour);
    };
    // Two frames one line apart. For 0,0 to 10,10 and a line of 1, the highlight spans 1,1 to
    // 10,10 and the shadow 0,0 to 9,9; the shadow goes last so that it wins where they cross.
    frame(Add(min, s, s), max, Highlight);
    frame(min, Add(max, -s, -s), Shadow);
}

void ClassicPainter::focusRectangle(ImVec2 min, ImVec2 max) const {
    const float s = line;
    // Dots one line long with gaps as long. Opposite sides count from the same corner, so their
    // dots face each other.
    for (float x = min.x; x < max.x; x += 2 * s) {
        fill(ImVec2(x, min.y), ImVec2(x + s, min.y + s), Text);
        fill(ImVec2(x, max.y - s), ImVec2(x + s, max.y), Text);
    }
    for (float y = min.y; y < max.y; y += 2 * s) {
        fill(ImVec2(min.x, y), ImVec2(min.x + s, y + s), Text);
        fill(ImVec2(max.x - s, y), ImVec2(max.x, y + s), Text);
    }
}

void ClassicPainter::arrow(ImVec2 centre, bool down, ImU32 colour) const {
    // The two are equal only when the scale is a whole number; a fractional scale takes the finer
    // rows below.
    if (scale == line) {
        // The 1x arrow, 7 pixels wide and 4 high, its pixels grown to blocks.
        const float s = line;
        for (int row = 0; row < 4; ++row) {
            // A down arrow starts with 3 either side, 7 wide, and ends with the single middle
            // column; an up arrow runs the other way.
            const int half = down ? 3 - row : row;   // pixels either side of the middle column
            fill(ImVec2(centre.x - half * s, centre.y + (row - 2) * s),
                 ImVec2(centre.x + (half + 1) * s, centre.y + (row - 1) * s), colour);
        }
        return;
    }
    // Filled, the arrow is drawn at its size row by row, each row a pixel high
    // and two narrower than the one before.
    const int rows = static_cast<int>(std::round(4 * scale));
    // At scale 1.5 there are 6 rows, 3 of them above the centre, and a down arrow narrows from 11
    // pixels to 1.
    const int above = rows / 2;   // rows above the centre
    for (int row = 0; row < rows; ++row) {
        const int half = down ? rows - 1 - row : row;
        const float y = centre.y + static_cast<float>(row - above);
        fill(ImVec2(centre.x - static_cast<float>(half), y), ImVec2(centre.x + static_cast<float>(half + 1), y + 1),
             colour);
    }
}

void ClassicPainter::scrollBar(ImVec2 min, ImVec2 max, const ScrollBarLayout& bar) const {
    fill(min, max, ScrollTrack);
    const ImVec2 upMax(max.x, bar.upBottom), downMin(min.x, bar.downTop);
    // Rounded down to a whole pixel, as the arrows build their blocks outward from this point and
    // would blur on a fraction.
    const float middle = std::floor((min.x + max.x) / 2);
    fill(min, upMax, Face);
    bevel(min, upMax, BevelRaised);
    arrow(ImVec2(middle, std::floor(min.y + (bar.upBottom - min.y) / 2)), false, Text);
    fill(downMin, max, Face);
    bevel(downMin, max, BevelRaised);
    arrow(ImVec2(middle, std::floor(max.y - (max.y - bar.downTop) / 2)), true, Text);
    const ImVec2 thumbMin(min.x, bar.thumbTop), thumbMax(max.x, bar.thumbBottom);
    fill(thumbMin, thumbMax, Face);
    bevel(thumbMin, thumbMax, BevelRaised);
}

void ClassicPainter::mnemonicText(ImFont* font, ImVec2 min, ImVec2 max, const char* text, bool centred,
                                  ImU32 colour) const {
    std::string shown;
    int underlined = -1;
    for (const char* c = text; *c; ++c) {
        // The marker is dropped and the index of the next character in `shown` kept, while "&&"
        // becomes one plain "&". "Save && E&xit" shows as "Save & Exit" with index 8, the x,
        // underlined. With several markers the last one counts.
        if (*c == '&' && c[1] && c[1] != '&') {
            underlined = static_cast<int>(shown.size());
            continue;
        }
        if (*c == '&') ++c;
        shown += *c;
    }
    const float size = font->FontSize;
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, shown.c_str());
    ImVec2 at = min;
    if (centred) at = ImVec2(min.x + ((max.x - min.x) - extent.x) / 2, min.y + ((max.y - min.y) - extent.y) / 2);
    // The fraction is cut off so that the glyphs start on whole pixels.
    at = ImVec2(static_cast<float>(static_cast<int>(at.x)), static_cast<float>(static_cast<int>(at.y)));
    const ImVec4 clip(min.x, min.y, max.x, max.y);
    list->AddText(font, size, at, colour, shown.c_str(), nullptr, 0, &clip);
    if (underlined >= 0) {
        const char* start = shown.c_str() + underlined;
        // Measuring the text before the marked character gives the underline's start, and
        // measuring that character alone gives its length. The underline sits one line below the
        // baseline.
        const float before = font->CalcTextSizeA(size, FLT_MAX, 0, shown.c_str(), start).x;
        const float width = font->CalcTextSizeA(size, FLT_MAX, 0, start, start + 1).x;
        const float y = at.y + font->Ascent + line;
        fill(ImVec2(at.x + before, y), ImVec2(at.x + before + width, y + line), colour);
    }
}

void ClassicPainter::questionIcon(ImFont* font, ImVec2 min) const {
    const float s = scale;
    const ImVec2 centre = Add(min, std::round(16 * s), std::round(15 * s));
    // Back to front: the bubble's tail, its shadow, the white disc, its outline and the mark. The
    // disc hides the upper part of the tail, leaving only the tip outside it.
    list->AddTriangleFilled(Add(centre, -4 * s, 10 * s), Add(centre, 2 * s, 12 * s), Add(centre, -8 * s, 17 * s),
                            DarkShadow);
    list->AddCircleFilled(Add(centre, s, s), 14 * s, Shadow, 32);
    list->AddCircleFilled(centre, 14 * s, Highlight, 32);
    list->AddCircle(centre, 14 * s, DarkShadow, 32, line);
    const float size = font->FontSize * 1.6f;
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, "?");
    list->AddText(font, size, ImVec2(centre.x - extent.x / 2, centre.y - extent.y / 2), IM_COL32(0, 0, 255, 255), "?");
}

void ClassicPainter::closeBoxRect(ImVec2 captionMin, ImVec2 captionMax, ImVec2& min, ImVec2& max) const {
    // Two lines in from the caption's top, right and bottom; the width follows the scale, but the
    // height follows the caption. caption() draws its box from this same rectangle, so a hit test
    // that uses it agrees with the picture.
    max = ImVec2(captionMax.x - 2 * line, captionMax.y - 2 * line);
    min = ImVec2(max.x - std::round(16 * scale), captionMin.y + 2 * line);
}

void ClassicPainter::caption(ImFont* font, ImVec2 min, ImVec2 max, const char* text, bool active, bool closeBox,
                             bool closePressed) const {
    const ImU32 start = active ? CaptionActive : CaptionInactive;
    const ImU32 end = active ? CaptionActiveEnd : CaptionInactiveEnd;
    // The colours go clockwise from the top left, so this order makes a gradient from left to
    // right.
    list->AddRectFilledMultiColor(min, max, start, end, end, start);
    const ImU32 textColour = active ? Highlight : Face;
    // Centred by height only. The title passes through the same "&" handling as other labels, so a
    // literal "&" must be doubled.
    mnemonicText(font, Add(min, std::round(3 * scale), ((max.y - min.y) - font->FontSize) / 2), max, text, false,
                 textColour);
    if (!closeBox) return;
    ImVec2 boxMin, boxMax;
    closeBoxRect(min, max, boxMin, boxMax);
    fill(boxMin, boxMax, Face);
    bevel(boxMin, boxMax, closePressed ? BevelPressed : BevelRaised);
    // The cross: two thick diagonals drawn pixel by pixel so it stays crisp,
    // 8 lines across and 7 down, in the middle of the box.
    const float s = line;
    // A held button moves its cross one line right and down along with the reversed bevel.
    const float shift = closePressed ? s : 0;
    const ImVec2 cross = Add(boxMin, std::floor((boxMax.x - boxMin.x - 8 * s) / 2) + shift,
                             std::floor((boxMax.y - boxMin.y - 7 * s) / 2) + shift);
    // Each row has two blocks two lines wide: row 0 covers 0 to 2 and 6 to 8, and in row 3 both
    // fall on 3 to 5, where the diagonals meet.
    for (int i = 0; i < 7; ++i) {
        fill(Add(cross, i * s, i * s), Add(cross, (i + 2) * s, (i + 1) * s), Text);
        fill(Add(cross, (6 - i) * s, i * s), Add(cross, (8 - i) * s, (i + 1) * s), Text);
    }
}
