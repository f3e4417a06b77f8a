// Display start-up with damaged or missing picture files, and level pictures
// loaded on demand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gfx/dib_image.h"
#include "screens/game_screen.h"
#include "screens/picture_assets.h"
#include "tests/gfx_bitmap_fixture.h"
#include "tests/gfx_picture_fixture.h"

namespace {

// The sheet's table has red and green 40 at entry 40 while the stored game palette has green 215
// there, so swapped or equal slots would fail.
TEST(PictureAssets, StartsWithTheGamePaletteAndTheSystemPaletteStored) {
    PictureFixture pictures;
    ASSERT_TRUE(pictures.started);
    ASSERT_TRUE(menuImage && sheetImage);
    EXPECT_EQ(displayDevice->installedPalette()[40].red, 40);   // the sheet's colour table
    EXPECT_EQ(displayDevice->storedPalette(GamePaletteSlot)[40].green, 215);
    EXPECT_EQ(displayDevice->storedPalette(SystemPaletteSlot)[40].green, 40);
}

TEST(PictureAssets, ADamagedPictureFileStopsTheStartWithOneLineNamingIt) {
    struct Case {
        const char* file;
        const char* damage;
        const char* says;
    };
    const Case cases[] = {
        {"zorvex.p20", "missing", "cannot be opened (No such file or directory)"},
        {"zorvex.p02", "wrong magic", "wrong magic"},
        {"zorvex.p20", "narrow", "smaller than the 348 x 310"},
        {"zorvex.p17", "cut short", "do not fit"},
        {"zorvex.p19", "missing", "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " " << c.damage);
        // Each case builds its own fixture, because damage left over from the case before could be
        // what the next start complains about.
        PictureFixture pictures;   // starts once with good files
        // Drops the device of the good start, so that the StartDisplay below begins without one.
        displayDevice.reset();
        const std::string damage = c.damage;
        if (damage == "missing") {
            std::filesystem::remove(c.file);
        } else if (damage == "narrow") {
            BitmapFixture narrow;
            // Only the width is too small, 342 against 348; the height of 310 just meets the
            // limit.
            narrow.width = 342;
            narrow.height = 310;
            narrow.write(c.file);
        } else {
            // The wrong magic case resizes the file to its own size, which changes nothing; only
            // the cut short case loses bytes.
            std::filesystem::resize_file(c.file, damage == "cut short" ? 2000 : std::filesystem::file_size(c.file));
            if (damage == "wrong magic")
                std::fstream(c.file, std::ios::in | std::ios::out | std::ios::binary).write("XX", 2);
        }
        testing::internal::CaptureStderr();
        EXPECT_FALSE(StartDisplay());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("zorvex: picture file " + std::string(c.file)), 0u) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // The first line break must be the last character, which allows one line only. Empty
        // output would pass here, as both sides are then the same huge value, but it fails the
        // check for position 0 above.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    }
}

TEST(PictureAssets, LevelPicturesOutsideTheSixChangeNothing) {
    PictureFixture pictures;
    ASSERT_TRUE(pictures.started && CreateBoardSurfaces());
    EXPECT_TRUE(LoadLevelPicture(5));
    EXPECT_EQ(levelPicture, 5);
    // The nearest values beyond both ends of 0 to 5.
    for (int outside : {-1, 6}) {
        EXPECT_FALSE(LoadLevelPicture(outside));
        EXPECT_EQ(levelPicture, 5);
    }
    EXPECT_EQ(displayDevice->view(pictureSurface).at(575, 395), PictureFixture::LevelPixel(5, 575, 395));
}

TEST(PictureAssetsDeathTest, ALevelPictureDamagedDuringTheRunEndsTheProgram) {
    // The threadsafe style runs the test again from its start in a child process, so the fixture
    // and the shortened file are made there too.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    PictureFixture pictures;
    ASSERT_TRUE(pictures.started && CreateBoardSurfaces());
    std::filesystem::resize_file("zorvex.p15", 100);
    EXPECT_EXIT(LoadLevelPicture(1), testing::ExitedWithCode(1), "zorvex: picture file zorvex.p15 .*not fit");
}

}   // namespace
