// Reading bitmap files: both magics, the colour count, and files that are
// refused because the game would read past their end.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/dib_image.h"
#include "tests/gfx_bitmap_fixture.h"
#include "tests/scratch_directory.h"

namespace {

TEST(DibImage, ReadsBothMagicsAlikeWithRowsBottomUp) {
    ScratchDirectory play(false);
    BitmapFixture bm;
    bm.write("bm.bmp");
    BitmapFixture twelve = bm;
    twelve.magic[0] = '1';
    twelve.magic[1] = '2';
    twelve.write("twelve.bmp");
    for (const char* name : {"bm.bmp", "twelve.bmp"}) {
        SCOPED_TRACE(name);
        const DibImage image(name);
        ASSERT_TRUE(image.isLoaded()) << image.fault();
        EXPECT_STREQ(image.fault(), "");
        EXPECT_EQ(image.width(), 4);
        EXPECT_EQ(image.height(), 3);
        EXPECT_EQ(image.colourCount(), 256u);
        // The table holds 256 entries of four bytes, and the pixels follow it directly.
        EXPECT_EQ(image.pixels(), image.colourTable() + 1024);
        // An entry is stored as blue, green, red and a zero byte, so entry 7 starts at byte 28 and
        // its green is 255 - 7 = 248.
        EXPECT_EQ(image.colourTable()[4 * 7 + 2], 7);     // red of entry 7
        EXPECT_EQ(image.colourTable()[4 * 7 + 1], 248);   // green
        EXPECT_EQ(image.pixels()[0], bm.pixel(0, 2));     // the bottom row comes first
        // The third stored row is the top one, so byte 2 * 4 + 3 = 11 is the top right pixel.
        EXPECT_EQ(image.pixels()[2 * 4 + 3], bm.pixel(3, 0));
    }
}

TEST(DibImage, TakesTheColourCountFromColoursUsedWhateverTheBitCount) {
    ScratchDirectory play(false);
    struct Case {
        uint32_t coloursUsed;
        uint16_t bitCount;
        uint32_t count;
    };
    // A colour count in the header wins over the bit count. When it is 0 the bit count decides: 4
    // bits give 16 colours, 8 bits 256, and 24 bits no table at all.
    const Case cases[] = {{16, 8, 16}, {16, 24, 16}, {0, 4, 16}, {0, 8, 256}, {0, 24, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "colours used " << c.coloursUsed << ", bits " << c.bitCount);
        BitmapFixture fixture;
        fixture.coloursUsed = c.coloursUsed;
        fixture.bitCount = c.bitCount;
        // The file gets just as many entries as the reader should count; otherwise the first pixel
        // would not be found right behind the table.
        fixture.tableEntries = int(c.count);
        fixture.write("picture.bmp");
        const DibImage image("picture.bmp");
        ASSERT_TRUE(image.isLoaded()) << image.fault();
        EXPECT_EQ(image.colourCount(), c.count);
        EXPECT_EQ(image.pixels(), image.colourTable() + 4 * c.count);
        EXPECT_EQ(image.pixels()[0], fixture.pixel(0, 2));
    }
}

TEST(DibImage, RefusesFilesItWouldReadPastTheEndOf) {
    ScratchDirectory play(false);
    const std::vector<uint8_t> good = BitmapFixture{}.bytes();
    // Overwrites four bytes in a copy of the good file, in the machine's byte order, which must be
    // little-endian here. Offset 14 is the info header size, 18 the width, 22 the height and 46
    // the colours used.
    auto with32 = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> bytes = good;
        std::memcpy(&bytes[at], &value, 4);
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* fault;
    };
    // Each case breaks one thing in a file that otherwise loads. The 0x40000000 colours are chosen
    // for overflow: times four bytes they make 2 to the power 32, which is 0 in 32-bit arithmetic
    // and would pass a careless size check.
    const Case cases[] = {
        {"wrong magic",
         [&] {
             auto b = good;
             b[0] = 'X';
             return b;
         }(),
         "wrong magic"},
        {"empty file", {}, "wrong magic"},
        {"cut inside the info header", std::vector<uint8_t>(good.begin(), good.begin() + 30), "too short"},
        {"header longer than the file", with32(14, 100000), "header"},
        {"header shorter than its fields", with32(14, 12), "header"},
        {"colour table past the end", with32(46, 0x40000000), "colour table"},
        {"last pixel row cut", std::vector<uint8_t>(good.begin(), good.end() - 1), "pixel rows"},
        {"height far too large", with32(22, 0x7fffffff), "pixel rows"},
        {"top-down rows", with32(22, uint32_t(-3)), "not positive"},
        {"zero width", with32(18, 0), "not positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DibImage image(c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(image.isLoaded());
        // Only a part of the message is compared, so its wording may carry more detail.
        EXPECT_NE(std::strstr(image.fault(), c.fault), nullptr) << image.fault();
        EXPECT_EQ(image.pixels(), nullptr);
        EXPECT_EQ(image.colourTable(), nullptr);
        EXPECT_EQ(image.width(), 0);
    }
    // A file that cannot be opened is refused the same way, with the system's reason in brackets.
    const DibImage missing("no-such-picture.bmp");
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_STREQ(missing.fault(), "cannot be opened (No such file or directory)");
}

}   // namespace
