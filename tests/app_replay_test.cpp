// zorvex-replay: the real program run headless from a script, and its digests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "tests/exit_status.h"
#include "tests/scratch_directory.h"

namespace {

// The status stays -1 when the program could not be started, which matches neither the 0 of a good
// run nor the 2 of a refused script.
struct ReplayRun {
    int status = -1;
    std::vector<std::string> lines;
};

ReplayRun RunReplay(const std::string& scriptPath) {
    // Standard error is joined to standard output, so the complaint about a bad script is among
    // the lines too.
    const std::string command = std::string(ZORVEX_BINARY_DIR) + "/zorvex-replay " + scriptPath + " 2>&1";
    ReplayRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string text;
    char buffer[4096];
    // All the output is gathered before it is cut into lines, since a digest may be split between
    // two reads. Reading to the end also comes before pclose, which waits for the program to
    // finish.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    const int status = pclose(pipe);
    run.status = ExitStatus(status);
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

std::string ScriptFile(const char* name) { return std::string(ZORVEX_SOURCE_DIR) + "/tests/replays/" + name; }

// The digest's fields by name.
std::map<std::string, std::string> Fields(const std::string& digest) {
    // Words are cut at their first '=', so "board=1,200,0" is stored as "1,200,0" under "board". A
    // word without '=' is skipped, and "bugs=" gives an empty value that is still present.
    std::map<std::string, std::string> fields;
    std::istringstream in(digest);
    for (std::string word; in >> word;) {
        const size_t equals = word.find('=');
        if (equals != std::string::npos) fields[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return fields;
}

// Every test gets its own directory, but Script writes to the same file each time, so one script
// has to be run before the next is written.
class ReplayTool : public testing::Test {
protected:
    // Writes a script into the play directory and returns its path.
    std::string Script(const std::string& text) {
        std::string path = (play.path() / "script.txt").string();
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the program opens it.
        std::ofstream(path) << text;
        return path;
    }
    ScratchDirectory play;
};

TEST_F(ReplayTool, PrintsTheDigestInItsExactForm) {
    const ReplayRun run = RunReplay(Script("1 down 1\n1 print\n"));
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u) << "one for the print, one as the program closes";
    const std::string& line = run.lines[0];
    // Only the start of the line up to "arrow=" is compared letter by letter; the balls and bugs
    // are checked by their shape and the grid by its hash.
    EXPECT_EQ(
        line.rfind(
            "frame=1 phase=0 board=1,200,0 level=1 score=0 life=50 bonus=0 step=0 wait=1 stopped=0 ingame=1 arrow=", 0),
        0u)
        << line;
    // The lookups use at(), so a field missing from the digest fails the test by an exception and
    // is not taken for an empty value.
    const auto fields = Fields(line);
    EXPECT_EQ(std::count(fields.at("balls").begin(), fields.at("balls").end(), ','), 3) << "one ball, four numbers";
    EXPECT_EQ(std::count(fields.at("bugs").begin(), fields.at("bugs").end(), ','), 6) << "one bug, seven numbers";
    // The grid of a fresh level: the frame claimed, everything inside open.
    uint32_t hash = 2166136261u;
    // The hash depends on the order of the cells: column by column, each from row 0 to 34, as the
    // digest has to go through them. Of the 50 x 35 = 1750 cells the 166 on the edge count as 1
    // and the 1584 inside as 0.
    for (int col = 0; col < 50; ++col)
        for (int row = 0; row < 35; ++row) {
            hash ^= (row == 0 || row == 34 || col == 0 || col == 49) ? 1u : 0u;
            hash *= 16777619u;
        }
    char expected[9];
    // Eight digits with leading zeros and the terminating zero fill the nine characters exactly.
    std::snprintf(expected, sizeof expected, "%08x", hash);
    EXPECT_EQ(fields.at("grid"), expected);
}

TEST_F(ReplayTool, TwoRunsOfOneScriptPrintTheSame) {
    const ReplayRun first = RunReplay(ScriptFile("pause_and_leave.txt"));
    const ReplayRun second = RunReplay(ScriptFile("pause_and_leave.txt"));
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.lines, second.lines);
    ASSERT_EQ(first.lines.size(), 6u);
    // The script prints once while paused and once after going on, so the wait flag has to fall
    // from 1 to 0 between these two lines.
    const auto paused = Fields(first.lines[2]), resumed = Fields(first.lines[3]);
    EXPECT_EQ(paused.at("phase"), "3");
    EXPECT_EQ(paused.at("step"), "3") << "stopped half-way through the step";
    EXPECT_EQ(paused.at("wait"), "1");
    EXPECT_EQ(resumed.at("wait"), "0");
    const auto left = Fields(first.lines[4]);
    EXPECT_EQ(left.at("ingame"), "0") << "Escape then Y leaves the game";
    EXPECT_EQ(Fields(first.lines[5]).at("frame"), "399") << "the quit question ends the replay before frame 400";
}

TEST_F(ReplayTool, LeavesTheHighScoreFileAsItWas) {
    // The script ends with the quit question, after which the game saves its table.
    ASSERT_EQ(RunReplay(ScriptFile("pause_and_leave.txt")).status, 0);
    EXPECT_FALSE(std::filesystem::exists(play.path() / "Zorvex.ten"));
}

TEST_F(ReplayTool, DialogAnswersAndFocusLoss) {
    const ReplayRun run = RunReplay(ScriptFile("training.txt"));
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 2u) << "end prints once and stops";
    const auto started = Fields(run.lines[0]);
    EXPECT_EQ(started.at("level"), "0");
    EXPECT_EQ(started.at("ingame"), "1");
    EXPECT_EQ(started.at("bugs"), "");
    // Balls are separated by semicolons, so none means there is no second ball.
    EXPECT_EQ(std::count(started.at("balls").begin(), started.at("balls").end(), ';'), 0);
    const auto ended = Fields(run.lines[1]);
    EXPECT_EQ(ended.at("frame"), "150");
    EXPECT_EQ(ended.at("board"), "1,200,131") << "the board counted every frame from the first key but none while away";
}

TEST_F(ReplayTool, AFocusLossAddsNoFrames) {
    const std::string events = "1 down 1\n10 down Other\n150 print\n";
    const ReplayRun straight = RunReplay(Script(events));
    // The focus lines stand after the print for frame 150 although they belong to frames 50 and
    // 51, so the test also relies on events being placed by frame number and not by their position
    // in the script.
    const ReplayRun away = RunReplay(Script(events + "50 activate off\n51 activate on\n"));
    ASSERT_EQ(straight.status, 0);
    ASSERT_FALSE(straight.lines.empty());
    ASSERT_FALSE(away.lines.empty());
    // Only the print at frame 150 is compared. One extra frame run while the window was away would
    // shift its counters.
    EXPECT_EQ(straight.lines[0], away.lines[0]);
}

TEST_F(ReplayTool, RefusesABadScriptNamingTheLine) {
    const ReplayRun bad = RunReplay(ScriptFile("bad_script.txt"));
    EXPECT_EQ(bad.status, 2);
    ASSERT_EQ(bad.lines.size(), 1u);
    EXPECT_NE(bad.lines[0].find("line 2"), std::string::npos) << bad.lines[0];
    struct Case {
        const char* text;
    };
    // Each script breaks one rule: a frame number below 1, an unknown key, a training value out of
    // range, an end without its frame, and two words that are not among the allowed answers.
    const Case cases[] = {{"0 down 1\n"}, {"5 down Q\n"},         {"train 8 0 0\n"},
                          {"end\n"},      {"5 activate maybe\n"}, {"quit maybe\n"}};
    for (const Case& c : cases) EXPECT_EQ(RunReplay(Script(c.text)).status, 2) << c.text;
    // A script that cannot be opened gives the same status as one that cannot be understood.
    EXPECT_EQ(RunReplay(play.path().string() + "/missing.txt").status, 2);
}

// A whole campaign level played to completion. Any change to the rules, the
// movers or the random numbers shows here first: replay the script and look at
// where the digests part before pinning new ones.
TEST_F(ReplayTool, ACampaignLevelPlayedToCompletion) {
    const ReplayRun run = RunReplay(ScriptFile("campaign_level.txt"));
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> pinned = {
        "frame=1560 phase=0 board=0,200,0 level=1 score=13110 life=55 bonus=12590 step=3 wait=0 stopped=0 ingame=1 "
        "arrow=320,192,0,1,5,1,320,78 balls=278,156,1,-1 bugs=608,312,0,1,2,1,0 grid=989383a9",
        "frame=1575 phase=1 board=1,150,7 level=2 score=13710 life=65 bonus=12590 step=0 wait=0 stopped=1 ingame=1 "
        "arrow=320,210,0,1,5,0,320,210 balls=296,138,1,-1 bugs=608,330,0,1,2,1,1 grid=fb85d77b",
        "frame=1800 phase=0 board=1,200,0 level=2 score=13710 life=65 bonus=12590 step=0 wait=1 stopped=0 ingame=1 "
        "arrow=464,18,0,0,4,0,320,210 balls=320,234,-1,-1 bugs=500,426,0,0,2,10,1;20,390,0,0,1,10,0 grid=5d00f88b",
    };
    // A difference here does not stop the test, so the checks below still tell which part of the
    // sequence went wrong.
    EXPECT_EQ(run.lines, pinned);
    // What the pinned lines mean: the level completes with the last trail, the
    // level-complete board counts its 150 frames, and level 2 waits for a key.
    ASSERT_EQ(run.lines.size(), 3u);
    const auto closing = Fields(run.lines[0]), complete = Fields(run.lines[1]), next = Fields(run.lines[2]);
    EXPECT_EQ(closing.at("phase"), "0");
    EXPECT_EQ(complete.at("phase"), "1");
    // The second number of the board field has reached 150 at frame 1575; by the print at frame
    // 1800 the next level is already waiting.
    EXPECT_EQ(complete.at("board"), "1,150,7");
    EXPECT_EQ(next.at("level"), "2");
    EXPECT_EQ(next.at("wait"), "1");
    // Entries are parted by semicolons, so n of them hold n - 1: none for the single ball, one for
    // the two bugs.
    EXPECT_EQ(std::count(next.at("balls").begin(), next.at("balls").end(), ';'), 0) << "level 2 has one ball";
    EXPECT_EQ(std::count(next.at("bugs").begin(), next.at("bugs").end(), ';'), 1) << "and two bugs";
}

}   // namespace
