/*
 * Renders the program's icon at a fixed set of sizes and stores each as a PNG in a folder named
 * after its size, then adds a scalable SVG. The SVG is traced from a rendered picture, row by row,
 * so both kinds come from IconPicture.
 */
#include "tools/desktop_icons.h"

#include <cstdio>
#include <filesystem>

#include "tools/byte_writer.h"
#include "tools/dialog_pictures.h"
#include "tools/png_writer.h"

namespace {

constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The scalable icon traces this rendition: detailed enough for any size, and
// small as a file (one rectangle for each run of one colour in a row).
constexpr int TracedSize = 64;

std::string SvgBytes(const IndexedPicture& picture) {
    std::string svg;
    char line[160];
    // snprintf cuts off whatever doesn't fit, so a longer template needs a larger buffer.
    std::snprintf(line, sizeof line,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\" "
                  "shape-rendering=\"crispEdges\">\n",
                  picture.width, picture.height, picture.width, picture.height);
    svg += line;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width;) {
            const uint8_t index = picture.at(x, y);
            // Finds the end of the run, one past its last pixel: equal pixels at x 3 to 6 give end
            // 7 and a rectangle 4 wide.
            int end = x + 1;
            while (end < picture.width && picture.at(end, y) == index) ++end;
            if (index != 0) {   // index 0 is the transparent colour key
                const Rgb8 c = picture.colours[index];
                std::snprintf(line, sizeof line,
                              "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%02x%02x%02x\"/>\n", x, y,
                              end - x, c.r, c.g, c.b);
                svg += line;
            }
            x = end;
        }
    }
    return svg + "</svg>\n";
}

bool WriteInto(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    // Passing an error code keeps create_directories from throwing. If the folder is still
    // missing, opening the file fails and WriteFileBytes reports it.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return WriteFileBytes(file.string(), bytes);
}

}   // namespace

// Stops at the first failure and leaves the icons already written in place.
bool WriteDesktopIcons(const std::string& directory) {
    const std::filesystem::path root(directory);
    for (int size : IconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        if (!WriteInto(root / folder / "apps" / "zorvex.png", PngBytes(IconPicture(size)))) return false;
    }
    const std::string svg = SvgBytes(IconPicture(TracedSize));
    return WriteInto(root / "scalable" / "apps" / "zorvex.svg", std::vector<uint8_t>(svg.begin(), svg.end()));
}
