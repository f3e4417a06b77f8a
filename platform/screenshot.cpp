#include "platform/screenshot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "pages/page.h"
#include "pages/png_file.h"
#include "platform/printable_text.h"
#include "platform/user_folders.h"

namespace {

std::string ScreenshotName(int attempt) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char name[64];
    std::strftime(name, sizeof name, "zorvex-%Y-%m-%d-%H%M%S", &local);
    if (attempt) std::snprintf(name + std::strlen(name), sizeof name - std::strlen(name), "-%d", attempt + 1);
    return std::string(name) + ".png";
}

}   // namespace

void SaveScreenshot(const uint8_t* page, const Rgb* palette) {
    std::vector<uint8_t> rgba;
    rgba.reserve(size_t(PageWidth) * PageHeight * 4);
    for (int i = 0; i < PageWidth * PageHeight; ++i) {
        const Rgb& c = palette[page[i]];
        rgba.insert(rgba.end(), {c.red, c.green, c.blue, 255});
    }
    const std::vector<uint8_t> png = PngFromRgba(PageWidth, PageHeight, rgba);
    const std::string folder = UserPicturesFolder();
    // Two shots in one second get names of their own; an existing file is never replaced.
    std::string path;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        path = (folder.empty() ? "" : folder + "/") + ScreenshotName(attempt);
        file = std::fopen(path.c_str(), "wbx");
        if (!file && errno != EEXIST) break;
    }
    bool saved = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    const int failure = errno;
    if (file && std::fclose(file) != 0) saved = false;
    if (file && !saved) std::remove(path.c_str());
    if (saved)
        std::fprintf(stderr, "zorvex: screenshot saved as %s\n", QuotedForMessage(path).c_str());
    else
        std::fprintf(stderr, "zorvex: cannot save a screenshot as %s: %s\n", QuotedForMessage(path).c_str(),
                     std::strerror(failure));
}
