/*
 * Turns a page of palette indexes into RGBA pixels, encodes them as a PNG and writes it under a
 * time-stamped name in ScreenshotFolder. CreateFileContents reports a name already in use through
 * nameTaken, and SaveScreenshot then asks ScreenshotName for another. Success and failure both end
 * in a line on stderr.
 */
#include "platform/screenshot.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "pages/page.h"
#include "pages/png_file.h"
#include "platform/atomic_file.h"
#include "platform/printable_text.h"
#include "platform/program_name.h"
#include "platform/user_folders.h"
#include "platform/zlib_stream.h"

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
    // The first try has no suffix; the second, attempt 1, ends in -2 and the third in -3.
    if (attempt) std::snprintf(name + std::strlen(name), sizeof name - std::strlen(name), "-%d", attempt + 1);
    return std::string(name) + ".png";
}

// The pictures folder, else the play directory as a full path, so the
// player can find the picture from anywhere.
std::string ScreenshotFolder() {
    std::string folder = UserPicturesFolder();
    if (folder.empty()) {
        std::error_code error;
        // This overload does not throw; on failure the path is empty, and SaveScreenshot then uses
        // the bare file name.
        folder = std::filesystem::current_path(error).string();
    }
    return folder;
}

}   // namespace

void SaveScreenshot(const uint8_t* page, const Rgb* palette) {
    std::vector<uint8_t> rgba;
    rgba.reserve(size_t(PageWidth) * PageHeight * 4);
    for (int i = 0; i < PageWidth * PageHeight; ++i) {
        const Rgb& c = palette[page[i]];
        // Alpha is fixed at 255, so the picture is fully opaque.
        rgba.insert(rgba.end(), {c.red, c.green, c.blue, 255});
    }
    const std::vector<uint8_t> png = PngFromRgba(PageWidth, PageHeight, rgba, DeflatedZlib);
    const std::string folder = ScreenshotFolder();
    // Two shots in one second get names of their own; an existing file is never replaced.
    std::string path;
    std::string error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = (folder.empty() ? "" : folder + "/") + ScreenshotName(attempt);
        bool nameTaken = false;
        if (CreateFileContents(path, png.data(), png.size(), error, nameTaken)) {
            std::fprintf(stderr, "%s: screenshot saved as %s\n", programName, QuotedForMessage(path).c_str());
            return;
        }
        // Only a taken name is worth another try, up to 100 in all; other errors go straight to
        // the message below.
        if (!nameTaken) break;
    }
    std::fprintf(stderr, "%s: cannot save a screenshot as %s: %s\n", programName, QuotedForMessage(path).c_str(),
                 error.c_str());
}
