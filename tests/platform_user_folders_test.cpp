// Where the desktop keeps the player's settings and pictures, from a table of
// environments handed in for the process's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/user_folders.h"
#include "tests/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// What FromTable answers from, filled afresh for each case.
std::map<std::string, std::string> environment;

// Answers as getenv does: null for a name that is not there, but a pointer to an empty string for
// one set to nothing, which a case below relies on. The pointer holds only until the entry is
// changed or removed.
const char* FromTable(const char* name) {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
}

// "@" at the start of a value stands for the scratch directory.
std::string Placed(const std::string& value, const fs::path& scratch) {
    if (value.empty() || value[0] != '@') return value;
    // Drops both "@" and the slash, since joining an absolute path would replace the scratch
    // directory instead of extending it. The separators are made the system's own because the
    // results are compared as strings.
    return (scratch / fs::path(value.substr(2)).make_preferred()).string();
}

TEST(UserFolders, ComeFromTheEnvironmentWhenItNamesAbsoluteFolders) {
    struct Case {
        const char* what;
        // Names left out here are absent from the environment, not empty.
        std::map<std::string, std::string> variables;
        bool picturesInHome;   // @/home/Pictures is there
        std::string config, pictures;
    };
#ifdef _WIN32
    const Case cases[] = {
        {"the profile's folders",
         {{"APPDATA", "@/roaming"}, {"USERPROFILE", "@/home"}},
         true,
         "@/roaming",
         "@/home/Pictures"},
        {"no Pictures folder in the profile",
         {{"APPDATA", "@/roaming"}, {"USERPROFILE", "@/home"}},
         false,
         "@/roaming",
         ""},
        {"a pictures folder named", {{"USERPROFILE", "@/home"}, {"XDG_PICTURES_DIR", "@/shots"}}, true, "", "@/shots"},
        {"relative names are none", {{"APPDATA", "roaming"}, {"USERPROFILE", "home"}}, true, "", ""},
        {"nothing named", {}, true, "", ""},
    };
#else
    // A home's Pictures folder counts only if it exists, but a config folder is named without
    // being there: neither @/conf nor @/home/.config is ever made.
    const Case cases[] = {
        {"every folder named",
         {{"XDG_CONFIG_HOME", "@/conf"}, {"HOME", "@/home"}, {"XDG_PICTURES_DIR", "@/shots"}},
         true,
         "@/conf",
         "@/shots"},
        {"only a home", {{"HOME", "@/home"}}, true, "@/home/.config", "@/home/Pictures"},
        {"a home without Pictures", {{"HOME", "@/home"}}, false, "@/home/.config", ""},
        {"relative folders are passed over for the home's",
         {{"XDG_CONFIG_HOME", "conf"}, {"HOME", "@/home"}, {"XDG_PICTURES_DIR", "shots"}},
         true,
         "@/home/.config",
         "@/home/Pictures"},
        {"empty values are passed over",
         {{"XDG_CONFIG_HOME", ""}, {"HOME", "@/home"}, {"XDG_PICTURES_DIR", ""}},
         true,
         "@/home/.config",
         "@/home/Pictures"},
        {"a relative home is none", {{"HOME", "home"}}, true, "", ""},
        {"nothing named", {}, true, "", ""},
    };
#endif
    ScratchDirectory scratch(false);
    // Made once, outside the home folder that is cleared for each case.
    fs::create_directories(scratch.path() / "shots");
    // Called once before the loop, while the table changes inside it, so the folders have to be
    // looked up anew at each question and not remembered.
    ReadUserFoldersFrom(FromTable);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a Pictures folder made for one case would still be there for a later one
        // that expects none.
        fs::remove_all(scratch.path() / "home");
        fs::create_directories(scratch.path() / "home");
        if (c.picturesInHome) fs::create_directories(scratch.path() / "home" / "Pictures");
        environment.clear();
        // The expected values below go through Placed as well, so both sides carry the same
        // scratch path and separators.
        for (const auto& [name, value] : c.variables) environment[name] = Placed(value, scratch.path());
        EXPECT_EQ(UserConfigFolder(), Placed(c.config, scratch.path()));
        EXPECT_EQ(UserPicturesFolder(), Placed(c.pictures, scratch.path()));
    }
    ReadUserFoldersFrom(nullptr);
}

}   // namespace
