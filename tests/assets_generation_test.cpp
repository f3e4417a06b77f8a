/*
 * Runs the asset generator as a separate process and judges it by its exit status, its files and
 * its error output. One test compares a fresh run with the files that the build made; the other
 * names a directory that the test never creates. Both write into a scratch directory, apart from
 * the build's files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "build_paths.h"
#include "tests/asset_readers.h"
#include "tests/scratch_directory.h"

namespace {

const std::string Generator = std::string(ZORVEX_BINARY_DIR) + "/tools/zorvex-assets";

// The generator runs again into a scratch directory and must give the bytes of the build's own run.
TEST(AssetGeneration, TwoRunsGiveIdenticalFiles) {
    ScratchDirectory scratch(false);
    ASSERT_EQ(std::system((Generator + " data " + scratch.path().string()).c_str()), 0);
    ASSERT_EQ(std::system((Generator + " builtin " + (scratch.path() / "builtin.cpp").string()).c_str()), 0);
    for (int n = 1; n <= 20; ++n) {
        std::string name = std::string("zorvex.p") + (n < 10 ? "0" : "") + std::to_string(n);
        std::vector<uint8_t> built = ReadBytes(DataPath(n)), again = ReadBytes((scratch.path() / name).string());
        // Two unreadable files would both come back empty and pass as equal.
        ASSERT_FALSE(built.empty()) << name;
        // Hashes keep a failure report to two numbers instead of the files' bytes.
        EXPECT_EQ(std::hash<std::string>()(std::string(built.begin(), built.end())),
                  std::hash<std::string>()(std::string(again.begin(), again.end())))
            << name << " differs between runs";
    }
    EXPECT_EQ(ReadBytes(std::string(ZORVEX_BINARY_DIR) + "/tools/builtin_picture_data.cpp"),
              ReadBytes((scratch.path() / "builtin.cpp").string()));
}

TEST(AssetGeneration, AnUnwritableDirectoryFailsWithAMessage) {
    ScratchDirectory scratch(false);
    // The log sits beside the missing directory, not in it, so the shell can still create it.
    std::string log = (scratch.path() / "log").string();
    int status = std::system((Generator + " data " + scratch.path().string() + "/missing 2>" + log).c_str());
    EXPECT_NE(status, 0);
    std::vector<uint8_t> message = ReadBytes(log);
    EXPECT_NE(std::string(message.begin(), message.end()).find("cannot write"), std::string::npos);
}

}   // namespace
