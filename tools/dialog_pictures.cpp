#include "tools/dialog_pictures.h"

#include <algorithm>
#include <cmath>

#include "tools/drawing.h"
#include "tools/lettering.h"
#include "tools/menu_picture.h"
#include "tools/sprites.h"

namespace {

// The face colour of the dialogs that show these pictures.
const Colour DialogFace{192, 192, 192};

Canvas OnDialogFace(int width, int height) {
    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) canvas.blend(x, y, DialogFace, 1);
    return canvas;
}

// The rows below the baseline the lettering's ink reaches, its outline and shadow included.
int InkBelowBaseline(const TextMask& mask, const LetterStyle& style) {
    int lowest = mask.baseline;
    for (int y = mask.baseline; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (mask.at(x, y) > 0) lowest = y;
    return lowest - mask.baseline + int(std::ceil(style.outlineWidth)) + std::max(0, style.shadowY);
}

// The title's logo lettering, centred in a picture of the given size, as large
// as fits; with `clearBelow`, its descenders keep clear of that many rows at
// the bottom, where the dialog sets the next control.
IndexedPicture Title(int width, int height, FontFace face, const char* words, int clearBelow = 0) {
    Canvas canvas = OnDialogFace(width, height);
    LetterStyle style = LogoStyle(height > 40 ? 2.5f : 1.4f);
    style.shadowX = 1, style.shadowY = 1;
    style.shadowOpacity = 0.45f;
    int cap = height * 62 / 100;
    TextMask mask = RenderText(face, cap, words, height > 40 ? 2 : 0);
    while (LetteringWidth(mask, style) > width - 2 && cap > 6)
        mask = RenderText(face, --cap, words, height > 40 ? 2 : 0);
    // Room below the baseline for descenders, as much as the shadow needs.
    int descent = (height - cap) / 2;
    // Higher where the next control is close, so no descender touches it.
    int baseline = height - descent - (height - cap) / 6;
    if (clearBelow > 0) baseline = std::min(baseline, height - clearBelow - InkBelowBaseline(mask, style));
    PaintLettering(canvas, mask, (width - LetteringWidth(mask, style)) / 2, baseline, cap, style);
    return WithOwnPalette(canvas, 2);
}

// The maker's emblem: a ring in the logo's colours around the arrow chasing a ball.
IndexedPicture Emblem() {
    Canvas canvas = OnDialogFace(65, 65);
    PaintShape(
        canvas, {0, 0, 65, 65}, [](float x, float y) { return InsideEllipse(32.5f, 32.5f, 32, 32, x, y); },
        [](float x, float y) {
            float d = std::hypot(x - 32.5f, y - 32.5f);
            if (d > 27) return AlongRamp(LogoGradient(), (y - 0.5f) / 64);
            if (d > 25) return Colour{30, 6, 40};
            return AlongRamp({{20, 40, 90}, {6, 10, 30}}, (y - 6) / 52);
        });
    PaintBall(canvas, {36, 16, 52, 32});
    PaintArrow(canvas, 12, 26, 26, 0);
    return WithOwnPalette(canvas, 2);
}

}   // namespace

IndexedPicture IconPicture(int size) {
    // Drawn on its grid and scaled, so every size shows the same shapes.
    const float unit = float(size) / IconGrid;
    auto at = [unit](int v) { return int(std::lround(v * unit)); };
    Canvas canvas(size, size);
    PaintBall(canvas, {at(IconBall.left), at(IconBall.top), at(IconBall.right), at(IconBall.bottom)});
    PaintArrow(canvas, IconArrowX * unit, IconArrowY * unit, IconArrowSize * unit, 0);
    return WithOwnPalette(canvas, 0);
}

std::vector<NumberedPicture> BuiltinPictures() {
    std::vector<NumberedPicture> pictures;
    pictures.push_back({102, "window-icon", IconPicture(32)});
    pictures.push_back({115, "about-emblem", Emblem()});
    pictures.push_back({116, "about-name", Title(250, 52, FontDisplay, "ZORVEX")});
    pictures.push_back({120, "top-ten-title", Title(186, 28, FontDisplay, "Top Ten Scores")});
    pictures.push_back({121, "training-title", Title(188, 27, FontDisplay, "Training Options")});
    pictures.push_back({122, "help-title", Title(187, 28, FontDisplay, "ZORVEX Help", 3)});
    pictures.push_back({123, "name-entry-title", Title(192, 31, FontDisplay, "Congratulations!", 3)});
    return pictures;
}
