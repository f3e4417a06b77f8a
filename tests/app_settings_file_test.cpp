/*
 * Checks how settings text becomes options and how options become settings text again.
 * ApplySettings reads "name = value" lines into the options and adds a complaint for each line it
 * does not take. ParseCommandLine then overrides those options and can list what was given, and
 * SettingsText turns that list into text that ApplySettings can read back. One test takes this
 * round trip through a real file, changing the current folder and the environment lookup on the
 * way. SettingLine is checked last, for the file and line behind a setting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/settings_file.h"
#include "platform/user_folders.h"
#include "tests/scratch_directory.h"

namespace {

TEST(SettingsFile, TakesGoodLinesAndNamesEachBadOne) {
    const char* text =
        "# a comment, then a blank line\n"
        "\n"
        "window = yes\n"
        "  scale=3  \r\n"
        "soundfont = /usr/share/sounds/sf2/FluidR3_GM.sf2\n"
        "music-volume = 40\n"
        "sound-volume = 0\n"
        "scale = 17\n"           // 5 bad: out of range, the 3 stays
        "record = game.txt\n"    // 9 bad: not a setting
        "volume = 3\n"           // 10 bad: no such option
        "window\n"               // 11 bad: no value
        "fullscreen = maybe\n"   // 12 bad: a switch takes yes or no
        "directory = \n";        // 13 bad: an empty path
    CommandLineOptions options;
    std::vector<std::string> complaints;
    // The good scale line has spaces on both sides and ends in \r\n, yet it must give a plain 3.
    ApplySettings(text, "zorvex.conf", options, complaints);
    EXPECT_FALSE(options.fullScreen);
    EXPECT_EQ(options.scale, 3);
    EXPECT_EQ(options.soundfontPath, "/usr/share/sounds/sf2/FluidR3_GM.sf2");
    EXPECT_EQ(options.musicVolume, 40);
    EXPECT_EQ(options.soundVolume, 0);
    EXPECT_TRUE(options.recordPath.empty());
    const std::vector<std::string> lines = {
        "zorvex.conf:8:", "zorvex.conf:9:", "zorvex.conf:10:", "zorvex.conf:11:", "zorvex.conf:12:", "zorvex.conf:13:"};
    // The sizes must agree before the loop, which indexes both lists with the same i.
    ASSERT_EQ(complaints.size(), lines.size()) << testing::PrintToString(complaints);
    for (size_t i = 0; i < lines.size(); ++i) {
        // rfind with position 0 can match only at the start, so this is a test for a prefix.
        EXPECT_EQ(complaints[i].rfind(lines[i], 0), 0u) << complaints[i];
        EXPECT_NE(complaints[i].find("(ignored)"), std::string::npos) << complaints[i];
    }
}

TEST(SettingsFile, TheCommandLineOverridesItAndSavesWhatItGave) {
    CommandLineOptions options;
    std::vector<std::string> complaints;
    ApplySettings("window = yes\nscale = 2\nmusic-volume = 30\n", "zorvex.conf", options, complaints);
    // Values come in both forms, joined by "=" and as the next argument. The count passed to
    // ParseCommandLine includes the program name and must follow changes to this list.
    const char* argv[] = {"zorvex", "--fullscreen", "--scale=4", "--record", "game.txt", "--save-settings"};
    std::vector<GivenOption> given;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(6, argv, options, error, &given)) << error;
    EXPECT_TRUE(options.fullScreen);
    EXPECT_EQ(options.scale, 4);
    EXPECT_EQ(options.musicVolume, 30);   // what the command line did not say stays as the file had it
    EXPECT_TRUE(options.saveSettings);
    // Only the settings of the command line are kept, and read back the same.
    const std::string text = SettingsText(given);
    EXPECT_EQ(text.find("record"), std::string::npos) << text;
    EXPECT_EQ(text.find("save-settings"), std::string::npos) << text;
    CommandLineOptions reread;
    // Cleared first, so that the true expected below can come only from the saved text.
    reread.fullScreen = false;
    ApplySettings(text, "zorvex.conf", reread, complaints);
    // The list is shared with the first ApplySettings call, so this covers the original text as
    // well.
    EXPECT_TRUE(complaints.empty()) << testing::PrintToString(complaints);
    EXPECT_TRUE(reread.fullScreen);
    EXPECT_EQ(reread.scale, 4);
}

// It lives outside the test because SettingsFolderOnly hands out a pointer into it, which stays
// good only while the string is unchanged.
std::string settingsFolder;   // what the environment names as the settings folder

// Stands in for the environment lookup: one variable per platform has a value and every other name
// reads as unset, so the settings of the machine running the tests play no part.
const char* SettingsFolderOnly(const char* name) {
#ifdef _WIN32
    const char* variable = "APPDATA";
#else
    const char* variable = "XDG_CONFIG_HOME";
#endif
    return std::string(name) == variable ? settingsFolder.c_str() : nullptr;
}

TEST(SettingsFile, SavedPathsNameTheSameFilesWhereverTheGameStartsNext) {
    namespace fs = std::filesystem;
    ScratchDirectory scratch(false);
    for (const char* folder : {"config", "typed/data", "typed/play", "fonts", "elsewhere/deeper"})
        fs::create_directories(folder);
    std::ofstream("fonts/gm.sf2") << "a soundfont";
    settingsFolder = (scratch.path() / "config").string();
    // The destructor ends the replacement on every way out, also when an ASSERT returns early.
    struct InUse {
        InUse() { ReadUserFoldersFrom(SettingsFolderOnly); }
        ~InUse() { ReadUserFoldersFrom(nullptr); }
    } environment;
    // The relative paths below are typed from here: "data" means typed/data, and "../fonts/gm.sf2"
    // means fonts/gm.sf2 in the scratch directory.
    fs::current_path("typed");
    const char* argv[] = {"zorvex",      "--data",          "data",           "--directory", "play",
                          "--soundfont", "../fonts/gm.sf2", "--save-settings"};
    CommandLineOptions typed;
    std::vector<GivenOption> given;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(8, argv, typed, error, &given)) << error;
    // Kept where the game keeps them, as --save-settings writes them.
    const fs::path file = SettingsFilePath();
    // Checked before anything is written, so that a wrong lookup cannot put the file outside the
    // scratch directory.
    ASSERT_EQ(file.parent_path().parent_path(), scratch.path() / "config");
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded.
    std::ofstream(file) << SettingsText(given);

    // From here the typed paths lead nowhere: "../fonts/gm.sf2" would be elsewhere/fonts/gm.sf2.
    // Only paths saved independently of the starting folder can pass.
    fs::current_path(scratch.path() / "elsewhere" / "deeper");
    CommandLineOptions loaded;
    LoadSettingsFile(loaded);
    const struct {
        const char* option;
        const std::string& path;
        fs::path names;
    } expected[] = {
        {"data", loaded.dataFolder, scratch.path() / "typed" / "data"},
        {"directory", loaded.playDirectory, scratch.path() / "typed" / "play"},
        {"soundfont", loaded.soundfontPath, scratch.path() / "fonts" / "gm.sf2"},
    };
    for (const auto& e : expected) {
        std::error_code failure;
        // Compares the files themselves and not their spelling, so two ways of writing one path
        // count as equal. With the error code a missing file gives false instead of an exception.
        EXPECT_TRUE(fs::equivalent(e.path, e.names, failure)) << "--" << e.option << " came back as " << e.path;
    }
}

}   // namespace

namespace {

TEST(SettingsFile, QuotesEveryByteOfABadLineAndKeepsAFirstLineAfterAByteOrderMark) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string text;
        std::string complaint;   // "" for none
    };
    // The s suffix keeps the bytes after a NUL, where a plain literal would end the string. A \x
    // escape takes in every hex digit that follows, so text starting with a to f cannot stand
    // directly behind one.
    const Case cases[] = {
        {"a byte-order mark before a good line", "\xEF\xBB\xBFscale = 2\n", ""},
        {"a byte-order mark before a bad line", "\xEF\xBB\xBFvolume = 3\n",
         "zorvex.conf:1: 'volume' is not a setting (ignored)"},
        {"a key that retitles the terminal", "\x1b]0;owned\x07 = 1\n",
         "zorvex.conf:1: '\\x1b]0;owned\\x07' is not a setting (ignored)"},
        {"a NUL in the key", "sca\0le = 2\n"s, "zorvex.conf:1: 'sca\\x00le' is not a setting (ignored)"},
        {"a NUL and an escape in the value", "scale = 2\0\x1b[2J\n"s,
         "zorvex.conf:1: 'scale' cannot be '2\\x00\\x1b[2J' (ignored)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommandLineOptions options;
        std::vector<std::string> complaints;
        ApplySettings(c.text, "zorvex.conf", options, complaints);
        if (c.complaint.empty()) {
            EXPECT_TRUE(complaints.empty()) << testing::PrintToString(complaints);
            EXPECT_EQ(options.scale, 2);
        } else {
            // Comparing whole lists demands exactly one complaint, with control bytes written out
            // as visible \x escapes.
            EXPECT_EQ(complaints, std::vector<std::string>{c.complaint});
        }
    }
}

TEST(SettingsFile, NamesTheLineBehindEachSettingUntilTheCommandLineGivesItAgain) {
    CommandLineOptions options;
    std::vector<std::string> complaints;
    ApplySettings("# paths\ndirectory = /srv/games\n\ndata = /opt/zorvex\nscale = 0\n", "/home/a/zorvex.conf", options,
                  complaints);
    EXPECT_EQ(SettingLine(options, "directory"), "/home/a/zorvex.conf:2");
    EXPECT_EQ(SettingLine(options, "data"), "/home/a/zorvex.conf:4");
    EXPECT_EQ(SettingLine(options, "scale"), "") << "a line not taken names nothing";
    EXPECT_EQ(SettingLine(options, "soundfont"), "");
    const char* argv[] = {"zorvex", "--data", "/tmp/data"};
    std::string error;
    ASSERT_TRUE(ParseCommandLine(3, argv, options, error)) << error;
    EXPECT_EQ(SettingLine(options, "data"), "") << "the command line's --data is the player's own";
    // Giving --data clears the line of that one setting. The directory still comes from the file.
    EXPECT_EQ(SettingLine(options, "directory"), "/home/a/zorvex.conf:2");
}

}   // namespace
