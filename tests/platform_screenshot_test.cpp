// PrintScreen's picture: a compressed PNG of the page as the palette shows
// it, in the folder the environment gives (falling back where that folder is
// missing), named in full, and never left in part when the write fails.
#include <gtest/gtest.h>
#include <zlib.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "pages/page.h"
#include "platform/process_signals.h"
#include "platform/screenshot.h"
#include "tests/scratch_directory.h"

namespace {

#ifndef _WIN32   // the environment's folders and file-size limits are POSIX's here
namespace fs = std::filesystem;

// PNG numbers have their highest byte first, so 0, 0, 1, 2 reads as 258. The first byte is widened
// before its shift because 24 places would carry a large one into the sign bit of an int.
uint32_t Big32(const uint8_t* at) { return uint32_t(at[0]) << 24 | at[1] << 16 | at[2] << 8 | at[3]; }

// The rows of an 8-bit RGBA PNG with unfiltered rows, as this game writes them, without their filter bytes.
std::vector<uint8_t> DecodedRgba(const std::vector<uint8_t>& png) {
    std::vector<uint8_t> stream;
    // Starts behind the 8-byte signature. A chunk has 12 bytes around its data (length, type and
    // checksum), so fewer than that left over ends the walk.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = Big32(&png[at]);
        // The compressed stream may be split over several IDAT chunks, so their data is joined
        // before it is unpacked as one.
        if (std::string(png.begin() + at + 4, png.begin() + at + 8) == "IDAT")
            stream.insert(stream.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        at += 12 + length;
    }
    // A row is one filter byte and four bytes a pixel. The buffer fits exactly one page: a bigger
    // picture makes uncompress fail and a smaller one leaves `size` short, and both give an empty
    // result.
    std::vector<uint8_t> rows(size_t(PageHeight) * (1 + 4 * PageWidth));
    // Goes in as the room available and comes back as the number of bytes unpacked.
    uLongf size = rows.size();
    if (uncompress(rows.data(), &size, stream.data(), stream.size()) != Z_OK || size != rows.size()) return {};
    std::vector<uint8_t> rgba;
    for (int y = 0; y < PageHeight; ++y) {
        const auto row = rows.begin() + std::ptrdiff_t(y) * (1 + 4 * PageWidth);
        // Filter 0 means the bytes stand as they are. Another filter would have to be undone
        // first, so such a row gives an empty result, which matches no page.
        if (*row != 0) return {};
        rgba.insert(rgba.end(), row + 1, row + 1 + 4 * PageWidth);
    }
    return rgba;
}

// Sets or removes a variable of the environment for the life of the object.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string, because the pointer from getenv may no longer hold once the
        // variable is changed below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvironmentVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would put the old value back a second time, at the end of its own life.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    // Not copied, so the name has to outlive the object; the tests pass literals.
    const char* name_;
    // Empty when the variable was not set at all, which is restored by unsetting it, not by an
    // empty value.
    std::optional<std::string> old_;
};

// A test picture in flat squares of 12 by 12 pixels, with 256 palette entries that all differ, so
// a wrong index shows as a wrong colour. The pixel at x 30, y 50 has index 2 + 4 = 6 and the
// colour 6, 249, 3.
struct Page {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(PageWidth) * PageHeight);
    Rgb palette[256] = {};
    Page() {
        for (int i = 0; i < 256; ++i) palette[i] = Rgb{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
        for (int y = 0; y < PageHeight; ++y)
            for (int x = 0; x < PageWidth; ++x) pixels[size_t(y) * PageWidth + x] = uint8_t(x / 12 + y / 12);
    }
    // Looks the colours up independently of the code under test; every pixel is opaque.
    std::vector<uint8_t> rgba() const {
        std::vector<uint8_t> shown;
        for (uint8_t index : pixels)
            shown.insert(shown.end(), {palette[index].red, palette[index].green, palette[index].blue, 255});
        return shown;
    }
};

// Goes into subfolders too, so a picture saved in the wrong place is still found and counted.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

TEST(Screenshot, GoesToTheFolderTheEnvironmentGivesOrTheFirstFallbackThatIsThere) {
    struct Case {
        const char* what;
        const char* picturesVariable;   // under the scratch directory; null: unset
        bool homeHasPictures;
        const char* folder;   // where the picture goes, under the scratch directory ("": the play directory)
    };
    const Case cases[] = {
        {"the variable's folder", "mine", true, "mine"},
        {"the variable's folder missing", "gone", true, "home/Pictures"},
        {"no variable", nullptr, true, "home/Pictures"},
        {"no Pictures folder", nullptr, false, ""},
        {"neither folder there", "gone", false, ""},
    };
    const Page page;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDirectory play(false);
        // Relative names land in the scratch directory. The folder "gone" is deliberately not
        // made, so the cases that name it point at nothing.
        fs::create_directories("home");
        fs::create_directories("mine");
        if (c.homeHasPictures) fs::create_directories("home/Pictures");
        const EnvironmentVariable home("HOME", (play.path() / "home").string());
        const EnvironmentVariable pictures("XDG_PICTURES_DIR",
                                           c.picturesVariable
                                               ? std::optional<std::string>((play.path() / c.picturesVariable).string())
                                               : std::nullopt);
        testing::internal::CaptureStderr();
        SaveScreenshot(page.pixels.data(), page.palette);
        const std::string said = testing::internal::GetCapturedStderr();

        const std::vector<fs::path> files = FilesIn(play.path());
        // One file in the whole tree means no second copy and no leftover. It has to be an ASSERT
        // because files[0] is read below.
        ASSERT_EQ(files.size(), 1u) << said;
        const fs::path folder = *c.folder ? play.path() / c.folder : play.path();
        EXPECT_EQ(files[0].parent_path(), folder);
        EXPECT_EQ(said, "zorvex: screenshot saved as " + files[0].string() + "\n") << "named by its full path";
        std::ifstream in(files[0], std::ios::binary);
        const std::vector<uint8_t> png{std::istreambuf_iterator<char>(in), {}};
        EXPECT_LT(png.size(), 100'000u) << "a page of flat colours compresses";
        // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both pictures.
        EXPECT_TRUE(DecodedRgba(png) == page.rgba()) << "the picture is not the page as its palette shows it";
    }
}

// A write the disk refuses part-way gives the system's own reason, and no
// part of a picture stays behind.
TEST(Screenshot, AWriteThatFailsSaysWhyAndLeavesNothing) {
    ScratchDirectory play(false);
    const EnvironmentVariable pictures("XDG_PICTURES_DIR", play.path().string());
    // The file-size limit holds for a whole process and its hard part cannot normally be raised
    // again, so it is set in a child and the other tests keep theirs.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Has to come before the write: passing the limit raises SIGXFSZ, which kills the process
        // by default. With the signal ignored the write returns an error, whose text is "File too
        // large".
        IgnoreSignalsOfFailedWrites();
        // In bytes, for the soft and the hard limit. The captured stderr is a file as well, so the
        // message has to fit within it.
        const rlimit small{1000, 1000};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(3);
        const Page page;
        testing::internal::CaptureStderr();
        SaveScreenshot(page.pixels.data(), page.palette);
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string start = "zorvex: cannot save a screenshot as " + play.path().string() + "/zorvex-";
        const std::string end = ".png: File too large\n";
        // The length is tested first, so that the subtraction below cannot wrap and the start and
        // end cannot overlap. What stands between them in the file name is left open.
        const bool told = said.size() > start.size() + end.size() && said.rfind(start, 0) == 0 &&
                          said.compare(said.size() - end.size(), end.size(), end) == 0;
        // Leaves at once, without the destructors and test reporting that belong to the parent.
        // The result travels in the exit status: 0 for the right message, 1 for another, 3 if the
        // limit could not be set.
        _exit(told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "killed, or the reason was not the system's";
    // Looked at after the child has ended, so whatever it left behind would be there.
    EXPECT_TRUE(FilesIn(play.path()).empty());
}
#endif

}   // namespace
