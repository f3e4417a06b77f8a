// The file layer's safe writes: a file replaced through a temporary and a
// rename (never torn, never written over in place), and a new file made the
// same way without ever replacing one of that name.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/process_signals.h"
#include "tests/scratch_directory.h"

namespace {

std::string ReadText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> FilesHere() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

#ifndef _WIN32   // file-size limits, forks and renames over an open file are POSIX's
// Runs `write` in a child process under a file-size limit of `limit` bytes,
// with the game's handling of the signal such a write raises; its exit status.
template <typename Write>
int UnderFileSizeLimit(rlim_t limit, Write write) {
    const pid_t child = fork();
    if (child == 0) {
        IgnoreSignalsOfFailedWrites();
        rlimit small{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(3);
        _exit(write() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A write the disk takes only in part leaves the old file whole, and nothing
// beside it; a write over the file in place would have torn it.
TEST(ReplaceFileContents, AWriteCutShortLeavesTheOldFileWholeAndNothingBesideIt) {
    ScratchDirectory scratch(false);
    const std::string old(400, 'o');
    std::ofstream("table", std::ios::binary) << old;
    const int status = UnderFileSizeLimit(100, [] {
        const std::string fresh(400, 'n');
        std::string error;
        return !ReplaceFileContents("table", fresh.data(), fresh.size(), error) && error == "File too large";
    });
    EXPECT_EQ(status, 0) << "the child was killed or the failure not told as it is";
    EXPECT_EQ(ReadText("table"), old);
    EXPECT_EQ(FilesHere(), std::vector<std::string>{"table"});
}

// The new file takes the old one's name: whoever opened the old file keeps
// reading the old bytes whole, while the name shows the new ones.
TEST(ReplaceFileContents, TheNewFileTakesTheNameAndTheOldOneStaysWholeForItsReaders) {
    ScratchDirectory scratch(false);
    std::ofstream("table", std::ios::binary) << std::string(400, 'o');
    const int reader = open("table", O_RDONLY);
    ASSERT_GE(reader, 0);
    const std::string fresh(400, 'n');
    std::string error;
    ASSERT_TRUE(ReplaceFileContents("table", fresh.data(), fresh.size(), error)) << error;
    char seen[400];
    EXPECT_EQ(pread(reader, seen, sizeof seen, 0), 400);
    EXPECT_EQ(std::string(seen, sizeof seen), std::string(400, 'o'));
    close(reader);
    EXPECT_EQ(ReadText("table"), fresh);
    EXPECT_EQ(FilesHere(), std::vector<std::string>{"table"});
}

#endif

TEST(CreateFileContents, ANewFileIsMadeWholeOrNotAtAllAndNeverOverAnother) {
    ScratchDirectory scratch(false);
    std::ofstream("taken.png", std::ios::binary) << "player's";
    const std::string picture(5000, 'p');
    std::string error;
    bool nameTaken = true;
    ASSERT_TRUE(CreateFileContents("shot.png", picture.data(), picture.size(), error, nameTaken)) << error;
    EXPECT_FALSE(nameTaken);
    EXPECT_EQ(ReadText("shot.png"), picture);

    EXPECT_FALSE(CreateFileContents("taken.png", picture.data(), picture.size(), error, nameTaken));
    EXPECT_TRUE(nameTaken);
    EXPECT_EQ(ReadText("taken.png"), "player's");

#ifndef _WIN32
    const int status = UnderFileSizeLimit(1000, [&] {
        std::string reason;
        bool taken = true;
        return !CreateFileContents("cut.png", picture.data(), picture.size(), reason, taken) && !taken &&
               reason == "File too large";
    });
    EXPECT_EQ(status, 0);
#endif
    EXPECT_EQ(FilesHere(), (std::vector<std::string>{"shot.png", "taken.png"}));
}

}   // namespace
