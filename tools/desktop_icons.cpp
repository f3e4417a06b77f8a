/*
 * Renders one icon twice over: as PNG pictures at fixed sizes, painted by IconPicture, and as an
 * SVG assembled here as text. Both take the ball and arrow positions from the same grid constants,
 * so a change to those moves the shapes in every size. WriteDesktopIcons drives it all, and each
 * file goes through WriteInto, which makes the folders on the way.
 */
#include "tools/desktop_icons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "tools/byte_writer.h"
#include "tools/dialog_pictures.h"
#include "tools/palette_plan.h"
#include "tools/png_writer.h"
#include "tools/sprites.h"

namespace {

constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The scalable icon's size as a desktop shows it by default; it scales to any.
constexpr int ScalableSize = 256;

// Clamping keeps each channel to two hex digits, so the text is seven characters and its
// terminator, exactly filling the buffer: a channel of 254.6 gives ff, one of -3 gives 00.
std::string Hex(Colour c) {
    auto channel = [](float v) { return int(std::lround(std::clamp(v, 0.0f, 255.0f))); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

std::string Points(const std::vector<PointF>& polygon) {
    std::string text;
    char point[40];
    for (const PointF& p : polygon) {
        std::snprintf(point, sizeof point, "%s%.3f,%.3f", text.empty() ? "" : " ", p.x, p.y);
        text += point;
    }
    return text;
}

// A gradient's stops sampled along a ramp from `from` to `to`.
std::string Stops(const std::vector<Colour>& ramp, float from, float to) {
    // `from` may be the larger, and the ramp then runs backwards: from 0.85 to 0.08, the middle of
    // the nine stops (i = 4, offset 0.5) samples the ramp at 0.465.
    std::string text;
    char stop[80];
    for (int i = 0; i <= 8; ++i) {
        const float offset = float(i) / 8;
        std::snprintf(stop, sizeof stop, "<stop offset=\"%.3f\" stop-color=\"%s\"/>", offset,
                      Hex(AlongRamp(ramp, from + (to - from) * offset)).c_str());
        text += stop;
    }
    return text;
}

// The icon's own shapes, as the pictures paint them: the ball, a sphere lit from
// the upper left inside its dark rim, and the arrow with its outline, its body
// lit along the diagonal. Sharp at any size.
std::string SvgIcon() {
    // Everything is in grid units, and the viewBox scales it to the size shown. The ball's box
    // 17..31 by 2..16 gives r = 7 and the centre (24, 9).
    const std::vector<Colour>& ball = RangeKeys(RangeBall);
    const std::vector<Colour>& yellow = RangeKeys(RangeArrow);
    const float r = float(IconBall.width()) / 2, cx = float(IconBall.left) + r, cy = float(IconBall.top) + r;
    const float lit = r - float(BallRimWidth(IconBall.width()));
    const ArrowShapes arrow = ArrowShape(IconArrowX, IconArrowY, IconArrowSize, 0);
    const float x = IconArrowX, y = IconArrowY, size = IconArrowSize;
    char text[1024];
    // The focus, where the gradient begins, lies up and left of the centre by about 0.67 of the
    // lit radius, so it stays inside the circle. `text` is reused for the later pieces, so each
    // must be appended to `svg` before the next is formatted.
    std::snprintf(text, sizeof text,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n"
                  "<defs>\n"
                  "<radialGradient id=\"sphere\" cx=\"%.3f\" cy=\"%.3f\" r=\"%.3f\" fx=\"%.3f\" fy=\"%.3f\" "
                  "gradientUnits=\"userSpaceOnUse\">",
                  ScalableSize, ScalableSize, IconGrid, IconGrid, cx, cy, lit, cx - 0.45f * lit, cy - 0.5f * lit);
    std::string svg = text;
    svg += Stops(ball, SphereLightest, SphereDarkest);
    std::snprintf(text, sizeof text,
                  "</radialGradient>\n"
                  "<linearGradient id=\"body\" x1=\"%.3f\" y1=\"%.3f\" x2=\"%.3f\" y2=\"%.3f\" "
                  "gradientUnits=\"userSpaceOnUse\">",
                  x, y, x + size, y + size);
    svg += text;
    svg += Stops(yellow, ArrowLight(x, y, size, x, y), ArrowLight(x, y, size, x + size, y + size));
    // SVG paints in document order: the lit disc covers the middle of the dark one and leaves its
    // edge as the rim, and the arrow's body likewise goes over its outline.
    std::snprintf(text, sizeof text,
                  "</linearGradient>\n</defs>\n"
                  "<circle cx=\"%.3f\" cy=\"%.3f\" r=\"%.3f\" fill=\"%s\"/>\n"
                  "<circle cx=\"%.3f\" cy=\"%.3f\" r=\"%.3f\" fill=\"url(#sphere)\"/>\n",
                  cx, cy, r, Hex(Scale(ball[0], BallRimShade)).c_str(), cx, cy, lit);
    svg += text;
    svg += "<polygon points=\"" + Points(arrow.outline) + "\" fill=\"" + Hex(ArrowOutlineColour) + "\"/>\n";
    svg += "<polygon points=\"" + Points(arrow.body) + "\" fill=\"url(#body)\"/>\n";
    return svg + "</svg>\n";
}

bool WriteInto(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    // With an error code the call reports failure without a filesystem exception. The code isn't
    // examined; the write below decides the result.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return WriteFileBytes(file.string(), bytes);
}

}   // namespace

bool WriteDesktopIcons(const std::string& directory) {
    const std::filesystem::path root(directory);
    // Stops at the first file that fails; the sizes already written stay on disk.
    for (int size : IconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        if (!WriteInto(root / folder / "apps" / "zorvex.png", PngBytes(IconPicture(size)))) return false;
    }
    const std::string svg = SvgIcon();
    return WriteInto(root / "scalable" / "apps" / "zorvex.svg", std::vector<uint8_t>(svg.begin(), svg.end()));
}
