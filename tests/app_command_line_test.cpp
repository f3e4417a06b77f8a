/*
 * Checks the command line parser against lists of arguments, and the option table against the
 * texts that describe it. Parse runs the parser on some words and returns its verdict, options and
 * error together, so the accepting and refusing tests only walk through their cases.
 * ReadManualPage turns the manual's OPTIONS section into a map from synopsis to summary. The last
 * test builds the same kind of map from the option table and from the help text, and wants all
 * three equal.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

#include "app/command_line.h"
#include "build_paths.h"
#include "pages/page_fill.h"

namespace {

struct Parsed {
    bool ok;
    CommandLineOptions options;
    std::string error;
};

// The words are taken by value, so putting the program name in front, where argv[0] stands, leaves
// the caller's case as it was.
Parsed Parse(std::vector<const char*> words) {
    words.insert(words.begin(), "zorvex");
    Parsed parsed;
    parsed.ok = ParseCommandLine(static_cast<int>(words.size()), words.data(), parsed.options, parsed.error);
    return parsed;
}

TEST(CommandLine, TakesEveryOptionOfTheTable) {
    struct Case {
        std::vector<const char*> words;
        bool help, version, fullScreen;
        int scale;
        const char *soundfont, *record, *play;
    };
    // The empty list pins the defaults: full screen, scale 0 and no paths. Of two options that
    // contradict each other the later wins. A value begins after the first '=', so
    // --soundfont=a=b.sf2 gives a=b.sf2, and an option that needs a value takes the next word even
    // if that looks like an option.
    const Case cases[] = {
        {{}, false, false, true, 0, "", "", ""},
        {{"--help"}, true, false, true, 0, "", "", ""},
        {{"--version"}, false, true, true, 0, "", "", ""},
        {{"-h"}, true, false, true, 0, "", "", ""},
        {{"-V"}, false, true, true, 0, "", "", ""},
        {{"-v"}, false, true, true, 0, "", "", ""},
        {{"--window"}, false, false, false, 0, "", "", ""},
        {{"--window", "--fullscreen"}, false, false, true, 0, "", "", ""},
        {{"--fullscreen", "--window", "--scale", "3"}, false, false, false, 3, "", "", ""},
        {{"--scale=16"}, false, false, true, 16, "", "", ""},
        {{"--scale", "1", "--scale", "2"}, false, false, true, 2, "", "", ""},
        {{"--scale", "fill", "--window"}, false, false, false, FillScale, "", "", ""},
        {{"--scale=fill", "--scale=4"}, false, false, true, 4, "", "", ""},
        {{"--soundfont", "/tmp/big GM.sf2"}, false, false, true, 0, "/tmp/big GM.sf2", "", ""},
        {{"--soundfont=a=b.sf2"}, false, false, true, 0, "a=b.sf2", "", ""},
        {{"--record", "run.txt"}, false, false, true, 0, "", "run.txt", ""},
        {{"--play", "--window"}, false, false, true, 0, "", "", "--window"},
        {{"--play=run.txt", "--window"}, false, false, false, 0, "", "", "run.txt"},
    };
    for (const Case& c : cases) {
        const Parsed parsed = Parse(c.words);
        SCOPED_TRACE(testing::Message() << "arguments " << testing::PrintToString(c.words));
        // A refused line ends the test here, because its options would say nothing about the case.
        ASSERT_TRUE(parsed.ok) << parsed.error;
        EXPECT_EQ(parsed.options.help, c.help);
        EXPECT_EQ(parsed.options.version, c.version);
        EXPECT_EQ(parsed.options.fullScreen, c.fullScreen);
        EXPECT_EQ(parsed.options.scale, c.scale);
        EXPECT_EQ(parsed.options.soundfontPath, c.soundfont);
        EXPECT_EQ(parsed.options.recordPath, c.record);
        EXPECT_EQ(parsed.options.playPath, c.play);
    }
}

TEST(CommandLine, RefusesABadArgumentInOneLineNamingIt) {
    struct Case {
        std::vector<const char*> words;
        const char* named;
    };
    // The quotes are part of the text looked for, so an empty value still has to show up as ''.
    // Scales 0 and 17 lie one step outside 1 and 16, which the test above accepts.
    const Case cases[] = {
        {{"--anything"}, "'--anything'"},
        {{"--window", "-w"}, "'-w'"},
        {{"game.txt"}, "'game.txt'"},
        {{"--"}, "'--'"},
        {{"--Help"}, "'--Help'"},
        {{"--scale"}, "'--scale' needs N"},
        {{"--soundfont"}, "'--soundfont' needs FILE"},
        {{"--record"}, "'--record' needs FILE"},
        {{"--window", "--play"}, "'--play' needs FILE"},
        {{"--scale", "0"}, "'0'"},
        {{"--scale", "17"}, "'17'"},
        {{"--scale", "2x"}, "'2x'"},
        {{"--scale", "filled"}, "'filled'"},
        {{"--scale", "-1"}, "'-1'"},
        {{"--scale="}, "''"},
        {{"--soundfont="}, "'--soundfont' cannot use ''"},
        {{"--window=yes"}, "'--window' takes no argument"},
    };
    for (const Case& c : cases) {
        const Parsed parsed = Parse(c.words);
        SCOPED_TRACE(testing::Message() << "arguments " << testing::PrintToString(c.words));
        EXPECT_FALSE(parsed.ok);
        EXPECT_NE(parsed.error.find(c.named), std::string::npos) << parsed.error;
        EXPECT_NE(parsed.error.find("zorvex --help"), std::string::npos) << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

// The manual page: its version line, and each entry of its OPTIONS section
// ("--scale N") with the first line that explains it.
struct ManualPage {
    std::string title;
    std::map<std::string, std::string> options;
};

ManualPage ReadManualPage() {
    std::ifstream file(ZORVEX_SOURCE_DIR "/install/zorvex.6");
    ManualPage page;
    // ".BI \-\-scale " N"", or ".BR \-h ", " \-\-help" where a short form comes first.
    const std::regex entry(R"re(^\.B[IR]? (?:.*" )?\\-\\-((?:[a-z]|\\-)+)(?: " ([A-Z]+)")?$)re");
    // While option is not empty, an entry has been read and its summary is still to come.
    std::string line, section, option;
    std::smatch match;
    while (std::getline(file, line)) {
        if (line.starts_with(".TH ")) page.title = line;
        if (line.starts_with(".SH ")) section = line.substr(4);
        if (section != "OPTIONS") continue;
        // An entry for scale with the argument N gives the groups "scale" and "N", joined to
        // "--scale N". Roff writes a hyphen as a backslash and a hyphen, so those inside a name
        // are turned back as well.
        if (std::regex_match(line, match, entry)) {
            const std::string name = std::regex_replace(match[1].str(), std::regex(R"(\\-)"), "-");
            option = "--" + name + (match[2].matched ? " " + match[2].str() : "");
        } else if (!option.empty()) {
            // The summary, its roff escapes undone; more sentences may follow it.
            std::string summary = std::regex_replace(line, std::regex(R"(\\-)"), "-");
            if (summary.ends_with('.')) summary.pop_back();
            page.options[option] = summary;
            // With option cleared, further text lines are passed over until the next entry, so
            // only the first line after an entry counts as its summary.
            option.clear();
        }
    }
    return page;
}

TEST(CommandLine, HelpAndManualPageAgreeWithTheTable) {
    std::map<std::string, std::string> table;
    for (const CommandLineOption& option : CommandLineOptionTable()) table[OptionSynopsis(option)] = option.summary;
    const ManualPage page = ReadManualPage();
    // Comparing whole maps catches an option the page lacks as well as one it has too many. A page
    // that could not be opened gives an empty map and fails here too.
    EXPECT_EQ(page.options, table);
    // The quotes on both sides are searched for too, so a longer version number that only begins
    // like this one does not match.
    EXPECT_NE(page.title.find("\"zorvex " ZORVEX_VERSION "\""), std::string::npos) << page.title;

    std::istringstream help(UsageText());
    std::map<std::string, std::string> listed;
    // At least two spaces must part the synopsis from the summary, which keeps the single space of
    // "--scale N" inside the first group.
    const std::regex entry(R"(^  (--[a-z-]+(?: [A-Z]+)?)  +(\S.*)$)");
    std::smatch match;
    for (std::string line; std::getline(help, line);)
        if (std::regex_match(line, match, entry)) listed[match[1]] = match[2];
    EXPECT_EQ(listed, table);
    EXPECT_EQ(VersionText(), "zorvex " ZORVEX_VERSION "\n");
}

}   // namespace
