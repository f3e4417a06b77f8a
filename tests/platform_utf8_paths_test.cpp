// Folder names as players give them, in UTF-8: the data folder of --data and
// the messages about it keep every letter, whatever the system's code page.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/data_folder.h"
#include "platform/utf8_path.h"
#include "tests/scratch_directory.h"

namespace {

TEST(Utf8Paths, ADataFolderOfAnyNameIsReadAndNamedAsGiven) {
    const std::string names[] = {"Jeux vidéo", "游戏", "Spiele-ÄÖÜ mit Leerzeichen"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ScratchDirectory play(false);
        const std::string folder = Utf8FromPath(play.path()) + "/" + name;
        ASSERT_TRUE(std::filesystem::create_directory(PathFromUtf8(folder)));
        std::ofstream(PathFromUtf8(folder) / "zorvex.p01", std::ios::binary) << "song";
        SetDataFolder(folder);
        std::vector<uint8_t> bytes;
        EXPECT_EQ(ReadDataFile(DataFilePath("zorvex.p01").c_str(), 16, bytes), DataFileReadOk);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "song");
        const std::string where = WhereDataFileWasLookedFor("zorvex.p02");
        EXPECT_NE(where.find(name), std::string::npos) << where;
        SetDataFolder("");
    }
}

}   // namespace
