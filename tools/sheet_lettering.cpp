#include "tools/sheet_lettering.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/colour_mapping.h"
#include "tools/drawing.h"
#include "tools/lettering.h"
#include "tools/palette_plan.h"
#include "tools/sprite_sheet.h"

namespace {

// Every board is drawn at screen row 200; its letters stand on screen row 229,
// so a piece cut from sheet row `top` puts its baseline on row top + 29.
constexpr int BoardBaseline = 29;
constexpr int BoardCap = 24;
// Status items are drawn at screen row 440; their letters stand on row 458.
constexpr int StatusBaseline = 18;
constexpr int StatusCap = 14;

// The boards' and big digits' lettering: bold, glossy, with a dark outline.
LetterStyle BigStyle(PaletteRange ramp, Colour outline) {
    LetterStyle style;
    style.gradient = RangeKeys(ramp);
    style.outline = outline;
    style.outlineWidth = 1.8f;
    style.gloss = 0.3f;
    return style;
}

// The status line speaks with the boards' voice, smaller: gold labels and
// digits in the cool ramp, in the same condensed face.
LetterStyle StatusStyle(PaletteRange ramp) {
    LetterStyle style;
    style.gradient = RangeKeys(ramp);
    style.outline = {14, 8, 30};
    style.outlineWidth = 1.2f;
    style.shadowX = 1, style.shadowY = 1;
    style.gloss = 0.2f;
    return style;
}

// The ramp of the lettering, the outlines and black; `secondRamp` adds another ramp.
Mapping LetterMapping(PaletteRange ramp, PaletteRange secondRamp) {
    Mapping m;
    m.choices = Join(Join(Entries(ramp), Entries(RangeOutline)), EntryRange(Range(RangeGreys).first, 2));
    if (secondRamp != RangeCount) m.choices = Join(m.choices, Entries(secondRamp));
    m.dither = 10;
    m.keyBelow = 0.4f;
    return m;
}

// Paints text whose cap height and font are shrunk until it fits `width`.
struct Text {
    FontFace face;
    int cap;
    std::string words;
    float spacing = 0, stretch = 1;
};

// The largest cap height up to the text's own at which it fits `width`.
int FittingCap(const Text& text, int width, const LetterStyle& style) {
    for (int cap = text.cap;; --cap) {
        TextMask mask = RenderText(text.face, cap, text.words, text.spacing, text.stretch);
        if (LetteringWidth(mask, style) <= width || cap <= 6) return cap;
    }
}

TextMask Fitted(const Text& text, int width, const LetterStyle& style) {
    return RenderText(text.face, FittingCap(text, width, style), text.words, text.spacing, text.stretch);
}

int CapOf(const TextMask& mask) {
    // The mask's rows above the baseline that hold ink of a capital.
    int top = mask.baseline;
    for (int y = 0; y < mask.baseline; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y) > 0.5f) top = std::min(top, y);
    return mask.baseline - top;
}

// A faceted gold ornament: the polygon round `centre`, cut into one facet per
// edge, each lit by how it faces the light from the upper left, inside a dark rim.
void PaintGem(Canvas& canvas, Box box, const std::vector<PointF>& outline, PointF centre, Colour rim) {
    std::vector<PointF> grown;
    for (const PointF& p : outline) {
        float dx = p.x - centre.x, dy = p.y - centre.y, d = std::hypot(dx, dy);
        grown.push_back({p.x + dx / d * 1.3f, p.y + dy / d * 1.3f});
    }
    PaintShape(
        canvas, box, [&](float x, float y) { return InsidePolygon(grown, x, y); }, [&](float, float) { return rim; });
    const std::vector<Colour>& gold = RangeKeys(RangeGold);
    for (size_t i = 0; i < outline.size(); ++i) {
        const PointF &a = outline[i], &b = outline[(i + 1) % outline.size()];
        std::vector<PointF> facet = {centre, a, b};
        float mx = (a.x + b.x) / 2 - centre.x, my = (a.y + b.y) / 2 - centre.y, d = std::hypot(mx, my);
        float facing = (-mx - my) / (d * std::sqrt(2.0f));   // 1 facing the light, -1 away
        PaintShape(
            canvas, box, [&](float x, float y) { return InsidePolygon(facet, x, y); },
            [&](float, float) { return AlongRamp(gold, 0.5f - 0.5f * facing); });
    }
}

// A five-pointed star round `centre`, point up, as the boards' ornament.
std::vector<PointF> Star(PointF centre, float radius) {
    std::vector<PointF> star;
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 ? radius * 0.48f : radius, a = float(i) * 3.14159265f / 5 - 3.14159265f / 2;
        star.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return star;
}

// The small ornament under COMPLETE, drawn pixel by pixel so that it reads at
// its size: a gold twinkle of four rays, long across and short up and down,
// white at its heart, in a dark rim. 'W' white, 'L' light gold, 'G' gold, 'D'
// deep gold; the rim is every empty pixel beside a drawn one.
void PaintTwinkle(Canvas& canvas, Box box, Colour rim) {
    constexpr const char* Map[9] = {
        "...........", ".....L.....", ".....L.....", "....LLG....", ".LLLLWGGGD.",
        "....GGD....", ".....G.....", ".....D.....", "...........",
    };
    const std::vector<Colour>& gold = RangeKeys(RangeGold);
    auto drawn = [&](int x, int y) { return x >= 0 && y >= 0 && x < 11 && y < 9 && Map[y][x] != '.'; };
    for (int y = 0; y < box.height() && y < 9; ++y)
        for (int x = 0; x < box.width() && x < 11; ++x) {
            char kind = Map[y][x];
            if (kind == '.') {
                if (drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1))
                    canvas.blend(box.left + x, box.top + y, rim, 1);
                continue;
            }
            Colour c = kind == 'W' ? gold.front() : kind == 'L' ? gold[1] : kind == 'G' ? gold[2] : gold.back();
            canvas.blend(box.left + x, box.top + y, c, 1);
        }
}

enum Align { AlignLeft, AlignCentre, AlignRight };

// Letters the text into the span [left, right) with its baseline on `baseline`.
void Letter(Canvas& canvas, const Text& text, int left, int right, int baseline, Align align,
            const LetterStyle& style) {
    TextMask mask = Fitted(text, right - left, style);
    int w = LetteringWidth(mask, style);
    int x = align == AlignLeft ? left : align == AlignRight ? right - w : left + (right - left - w) / 2;
    PaintLettering(canvas, mask, x, baseline, CapOf(mask), style);
}

void Finish(IndexedPicture& sheet, const Canvas& canvas, PaletteRange ramp, int group,
            PaletteRange secondRamp = RangeCount) {
    IndexedPicture drawing(SheetWidth, SheetHeight);
    drawing.colours = sheet.colours;
    Mapping mapping = LetterMapping(ramp, secondRamp);
    mapping.area = GroupBounds(group);
    MapIntoPalette(canvas, drawing, 0, 0, mapping);
    PlaceGroup(sheet, drawing, group);
}

void PaintBoards(IndexedPicture& sheet) {
    const LetterStyle style = BigStyle(RangeGold, {40, 18, 8});
    const Text level{FontCondensed, BoardCap, "LEVEL"};
    {
        // LEVEL, with the big digit 5 pixels after the piece.
        Canvas c(SheetWidth, SheetHeight);
        Letter(c, level, 0, 102, 59 + BoardBaseline, AlignRight, style);
        Finish(sheet, c, RangeGold, GroupLevelLabel);
    }
    {
        // LEVEL COMPLETE; the right part (from x 97) also ends the training board,
        // and the small piece under COMPLETE holds the boards' star, small.
        Canvas c(SheetWidth, SheetHeight);
        int baseline = 94 + BoardBaseline;
        Letter(c, level, 0, 92, baseline, AlignRight, style);
        Letter(c, {FontCondensed, BoardCap, "COMPLETE"}, 98, 284, baseline, AlignLeft, style);
        PaintTwinkle(c, {297, 117, 308, 126}, {40, 18, 8});
        Finish(sheet, c, RangeGold, GroupLevelComplete);
    }
    {
        // GAME OVER: GAME in x 0..99 (also the first word of the pause board), OVER in 103..195.
        Canvas c(SheetWidth, SheetHeight);
        int baseline = 132 + BoardBaseline;
        Letter(c, {FontCondensed, BoardCap, "GAME"}, 0, 99, baseline, AlignRight, style);
        Letter(c, {FontCondensed, BoardCap, "OVER"}, 105, 195, baseline, AlignLeft, style);
        Finish(sheet, c, RangeGold, GroupGameOver);
    }
    {
        // PAUSED, cut one row higher than GAME is cut so both stand on one line.
        Canvas c(SheetWidth, SheetHeight);
        Letter(c, {FontCondensed, BoardCap, "PAUSED"}, 110, 230, 58 + BoardBaseline, AlignLeft, style);
        Finish(sheet, c, RangeGold, GroupPaused);
    }
    {
        // TRAINING, then a faceted star in the second piece, which the boards draw 8
        // rows lower and one column to the left. TRAINING ends short of its piece and
        // the star sits to the right of its own, so that the star stands as far from
        // TRAINING as from the OVER or COMPLETE that follows it.
        Canvas c(SheetWidth, SheetHeight);
        Letter(c, {FontCondensed, BoardCap, "TRAINING"}, 197, 313, 129 + BoardBaseline, AlignRight, style);
        PointF centre{331.5f, 128 + (217.5f - 208)};
        PaintGem(c, {320, 128, 341, 165}, Star(centre, 8.4f), centre, {40, 18, 8});
        Finish(sheet, c, RangeGold, GroupTraining);
    }
    {
        Canvas c(SheetWidth, SheetHeight);
        Letter(c, {FontCondensed, BoardCap, "EXIT THIS GAME?  PRESS Y", 0.6f}, 1, 341, 167 + BoardBaseline, AlignCentre,
               style);
        Finish(sheet, c, RangeGold, GroupExitQuestion);
    }
}

// The largest cap height up to `cap` at which every one of the texts fits
// `width`, so that they stand one height side by side.
// The cap height at which every one of the texts fits `width`, so that they
// stand one height side by side.
int CommonCap(const std::vector<Text>& texts, int width, const LetterStyle& style) {
    int common = texts.front().cap;
    for (const Text& text : texts) common = std::min(common, FittingCap(text, width, style));
    return common;
}

void PaintDigits(IndexedPicture& sheet) {
    // The small digits as wide as lets all ten fit their 18-pixel steps at full height.
    float stretch = 2.0f;
    int smallCap = 0;
    while (smallCap < StatusCap + 1 && stretch > 1.2f) {
        stretch -= 0.05f;
        std::vector<Text> smallDigits;
        smallDigits.reserve(10);
        for (int d = 0; d < 10; ++d)
            smallDigits.push_back({FontCondensed, StatusCap + 1, std::string(1, char('0' + d)), 0, stretch});
        smallCap = CommonCap(smallDigits, 18, StatusStyle(RangeCool));
    }
    for (int d = 0; d < 10; ++d) {
        const std::string digit(1, char('0' + d));
        Canvas big(SheetWidth, SheetHeight);
        // Widened, so that two digits of a level number fill their 30-pixel steps.
        // In the boards' gold, which reads on every picture, as LEVEL beside them does.
        Letter(big, {FontCondensed, BoardCap, digit, 0, 1.6f}, BigDigitX[d] + 1, BigDigitX[d] + 29, 22 + BoardBaseline,
               AlignCentre, BigStyle(RangeGold, {40, 18, 8}));
        Finish(sheet, big, RangeGold, GroupBigDigit + d);
        Canvas small(SheetWidth, SheetHeight);
        Letter(small, {FontCondensed, smallCap, digit, 0, stretch}, SmallDigitX[d], SmallDigitX[d] + 18,
               213 + StatusBaseline, AlignCentre, StatusStyle(RangeCool));
        Finish(sheet, small, RangeCool, GroupSmallDigit + d);
    }
}

void PaintStatusLabels(IndexedPicture& sheet) {
    struct Label {
        Box box;
        int group;
        const char* words;
        Align align;
    };
    // A label with a value after it ends at the right of its piece, so that it
    // stands close to the digits the game draws a few pixels after the piece.
    const Label labels[] = {
        {{0, 237, 70, 257}, GroupScoreLabel, "SCORE", AlignRight},
        {{72, 237, 134, 257}, GroupLevelStatusLabel, "LEVEL", AlignRight},
        {{96, 258, 158, 284}, GroupLifeLabel, "LIFE", AlignRight},
        {{0, 260, 95, 290}, GroupTrainingLabel, "TRAINING", AlignLeft},
    };
    for (const Label& label : labels) {
        Canvas c(SheetWidth, SheetHeight);
        Letter(c, {FontCondensed, StatusCap + 1, label.words, 1.0f}, label.box.left + 1, label.box.right - 1,
               label.box.top + StatusBaseline, label.align, StatusStyle(RangeGold));
        Finish(sheet, c, RangeGold, label.group);
    }
    // The training mark: a rounded badge between score and life, nearer the score
    // so that LIFE keeps its room, in the boards' gold: a rim lit from above
    // round a dark plate, and gold letters.
    Canvas c(SheetWidth, SheetHeight);
    const Box badge{217, 214, 257, 236};
    auto insideBadge = [&](float x, float y, float inset) {
        float r = 9 - inset, l = float(badge.left) + 9, rr = float(badge.right) - 9, cy = 225;
        float cx = std::clamp(x, l, rr);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    PaintShape(
        c, badge, [&](float x, float y) { return insideBadge(x, y, -1.0f); },
        [&](float, float y) { return AlongRamp(RangeKeys(RangeGold), (y - 214) / 22); });
    PaintShape(
        c, badge, [&](float x, float y) { return insideBadge(x, y, 1.0f); },
        [](float, float) {
            return Colour{14, 8, 30};
        });
    Letter(c, {FontCondensed, 12, "DRILL", 1.0f}, 221, 253, 231, AlignCentre, StatusStyle(RangeGold));
    Finish(sheet, c, RangeGold, GroupTrainingMark);
}

}   // namespace

void PaintSheetLettering(IndexedPicture& sheet) {
    PaintBoards(sheet);
    PaintDigits(sheet);
    PaintStatusLabels(sheet);
}
