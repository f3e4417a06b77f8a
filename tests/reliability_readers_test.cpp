// Every reader of a file the game loads, handed a directory of that name: the
// read fails, and the reader refuses the file instead of ending the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "audio/mids_song.h"
#include "audio/wave_file.h"
#include "gfx/dib_image.h"
#include "tests/scratch_directory.h"
#include "ui/high_score_file.h"
#include "ui/high_scores.h"

namespace {

TEST(ReaderFaults, ADirectoryInPlaceOfAFileIsRefused) {
    ScratchDirectory play(false);
    for (const char* name : {"zorvex.p01", "zorvex.p02", "zorvex.p03", HighScoreFileName})
        ASSERT_TRUE(std::filesystem::create_directory(name));

    const DibImage picture("zorvex.p02");
    EXPECT_FALSE(picture.isLoaded());
    EXPECT_STREQ(picture.fault(), "cannot be read");

    EXPECT_FALSE(WaveFile("zorvex.p03").isValid());

    MidsSong* song = nullptr;
    EXPECT_EQ(OpenSong("zorvex.p01", song), SongFileError);
    EXPECT_EQ(song, nullptr);

    highScoreTable.entries[0] = {"Old", 5};
    LoadHighScores();
    EXPECT_EQ(highScoreTable.entries[0].finalScore, 0u) << "the default table";
}

}  // namespace
