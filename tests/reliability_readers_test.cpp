// Every reader of a file the game loads, handed something that is not a data
// file of that name: a directory, a FIFO no one writes, an endless device, a
// huge sparse file. Each is refused at once (nothing waits on the FIFO, nothing
// reads the device to its end) with the reader's usual outcome.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <functional>

#include "audio/mids_song.h"
#include "audio/wave_file.h"
#include "gfx/dib_image.h"
#include "platform/data_file.h"
#include "tests/scratch_directory.h"
#include "ui/high_score_file.h"
#include "ui/high_scores.h"

namespace {

void WriteBytes(const char* path, size_t size, char fill = 'x') {
    std::ofstream(path, std::ios::binary) << std::string(size, fill);
}

const struct {
    const char* what;
    std::function<bool(const char*)> make;
    DataFileFault fault;
} Hostiles[] = {
    {"a directory", [](const char* name) { return std::filesystem::create_directory(name); }, DataFileNotRegular},
    {"a 1 GiB sparse file",
     [](const char* name) {
         std::error_code failure;
         std::filesystem::resize_file((WriteBytes(name, 0), name), 1 << 30, failure);
         return !failure;
     },
     DataFileTooLarge},
#ifndef _WIN32   // Windows has no FIFOs in its file system, and links need a privilege there
    {"a FIFO", [](const char* name) { return mkfifo(name, 0644) == 0; }, DataFileNotRegular},
    {"an endless device", [](const char* name) { return symlink("/dev/zero", name) == 0; }, DataFileNotRegular},
    {"a dangling link", [](const char* name) { return symlink("no-such-file", name) == 0; }, DataFileMissing},
#endif
};

TEST(ReaderFaults, WhatIsNotADataFileIsRefusedAtOnce) {
    for (const auto& hostile : Hostiles) {
        SCOPED_TRACE(hostile.what);
        ScratchDirectory play(false);
        for (const char* name : {"zorvex.p01", "zorvex.p02", "zorvex.p03", HighScoreFileName})
            ASSERT_TRUE(hostile.make(name));

        std::vector<uint8_t> bytes;
        EXPECT_EQ(ReadDataFile("zorvex.p02", DibImage::MaxFileSize, bytes), hostile.fault);
        EXPECT_TRUE(bytes.empty());

        const DibImage picture("zorvex.p02");
        EXPECT_FALSE(picture.isLoaded());
        EXPECT_STREQ(picture.fault(), DescribeDataFileFault(hostile.fault));

        EXPECT_FALSE(WaveFile("zorvex.p03").isValid());

        MidsSong* song = nullptr;
        EXPECT_EQ(OpenSong("zorvex.p01", song), SongFileError);
        EXPECT_EQ(song, nullptr);

        highScoreTable.entries[0] = {"Old", 5};
        LoadHighScores();
        EXPECT_EQ(highScoreTable.entries[0].finalScore, 0u) << "the default table";
    }
}

// A device opens like a file and reads as an empty one: it is named as what it is.
TEST(DataFile, ADeviceIsNotADataFile) {
#ifdef _WIN32
    const char* device = "NUL";
#else
    const char* device = "/dev/null";
#endif
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadDataFile(device, 400, bytes), DataFileNotRegular);
}

TEST(DataFile, ReadsUpToItsCapAndNoFurther) {
    ScratchDirectory play(false);
    struct Case {
        size_t size, cap;
        DataFileFault fault;
    };
    const Case cases[] = {
        {0, 400, DataFileReadOk},          {400, 400, DataFileReadOk},         {401, 400, DataFileTooLarge},
        {200000, 1 << 20, DataFileReadOk}, {200001, 200000, DataFileTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, cap " << c.cap);
        WriteBytes("file", c.size);
        std::vector<uint8_t> bytes;
        EXPECT_EQ(ReadDataFile("file", c.cap, bytes), c.fault);
        EXPECT_EQ(bytes.size(), c.fault == DataFileReadOk ? c.size : 0u);
        if (c.fault == DataFileReadOk) {
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), std::string(c.size, 'x'));
        }
    }
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadDataFile("missing", 400, bytes), DataFileMissing);
    // A file whose stated size is 0 but which reads on and on, as /proc files do.
    EXPECT_EQ(ReadDataFile("/proc/self/maps", 16, bytes), DataFileTooLarge);
}

}   // namespace
