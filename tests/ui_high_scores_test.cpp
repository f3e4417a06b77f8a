// The place a new score takes, and the name entry that brings it in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "app/devices.h"
#include "core/game_state.h"
#include "doubles/headless_dialog_host.h"
#include "doubles/scripted_dialogs.h"
#include "tests/scratch_directory.h"
#include "ui/code_page.h"
#include "ui/high_score_entry.h"
#include "ui/high_score_file.h"
#include "ui/high_scores.h"

namespace {

// Builds a full table whose scores stand in the order given, with nothing sorted, so callers list
// them from best to worst. Places past the end of the list become empty ones with score 0, and
// scores beyond the table's size are ignored. The names p1, p2 and so on record where each entry
// started, which lets a test see which entries moved even when their scores are equal.
HighScoreTable TableOf(const std::vector<uint32_t>& scores) {
    HighScoreTable table;
    for (size_t place = 0; place < table.entries.size(); ++place) {
        std::string name = "p";
        name += std::to_string(place + 1);
        table.entries[place] =
            place < scores.size() ? HighScoreEntry{name, scores[place]} : HighScoreEntry{EmptyPlaceName, 0};
    }
    return table;
}

void SetScores(const std::vector<uint32_t>& scores) { highScoreTable = TableOf(scores); }

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const HighScoreEntry& entry : highScoreTable.entries) names.push_back(entry.playerName);
    return names;
}

TEST(HighScoreTable, NewScoreGoesBelowEqualScoresAndDropsPlaceTen) {
    struct Case {
        const char* what;
        std::vector<uint32_t> scores;
        uint32_t score;
        int place;
    };
    // Places count from 1. In the second case 1000 ties with places 1 and 2, so the new score goes
    // to place 3 and the 500 moves down to place 4.
    const Case cases[] = {
        {"empty table", {}, 1, 1},
        {"equal scores stay above", {1000, 1000, 500, 400, 300, 200, 100, 90, 80, 70}, 1000, 3},
        {"best of all", {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}, 5000, 1},
        {"just above place ten", {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}, 101, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetScores(c.scores);
        const std::vector<std::string> before = Names();
        // A failed assertion ends the whole test here, so no score that does not qualify is ever
        // inserted.
        ASSERT_TRUE(QualifiesForHighScore(c.score));
        InsertHighScore(highScoreTable, HighScoreEntry{"new", c.score});
        // The expected order comes from the names before the insertion. For place 3 that is p1,
        // p2, new, p3 to p9, with p10 removed to keep the length unchanged.
        std::vector<std::string> expected = before;
        expected.insert(expected.begin() + (c.place - 1), "new");
        expected.pop_back();
        EXPECT_EQ(Names(), expected);
        EXPECT_EQ(highScoreTable.entries[c.place - 1].finalScore, c.score);
    }
}

TEST(HighScoreTable, ScoreEqualToPlaceTenDoesNotQualify) {
    SetScores({1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
    EXPECT_FALSE(QualifiesForHighScore(100));
    EXPECT_FALSE(QualifiesForHighScore(99));
    EXPECT_TRUE(QualifiesForHighScore(101));
    ResetHighScores();
    // A score of 0 must not earn a place even in a freshly reset table.
    EXPECT_FALSE(QualifiesForHighScore(0));
}

TEST(EnterHighScore, StoresTheTypedNameAndScoreAndSavesAtOnce) {
    ScratchDirectory play(false);
    HeadlessDialogHost dialogs;
    // Declared after the dialog host it points to, so it is destroyed before that host.
    const DevicesInUse headless({.dialogs = &dialogs});
    ResetGameRecords();
    unsavedHighScores.clear();   // what other tests left waiting
    SetScores({1000, 1000, 500});
    uint8_t file[HighScoreFileSize];   // the table as the game found it at start
    EncodeHighScores(highScoreTable, file);
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the name entry runs. Binary mode keeps them free of newline translation.
    std::ofstream(HighScoreFileName, std::ios::binary).write(reinterpret_cast<const char*>(file), sizeof file);
    gameState.score = 1000;
    scriptedDialogs.names = {"Ann"};
    EnterHighScore();
    EXPECT_EQ(highScoreTable.entries[2].playerName, "Ann");
    EXPECT_EQ(highScoreTable.entries[2].finalScore, 1000u);
    EXPECT_EQ(highScoreTable.entries[3].finalScore, 500u);

    // Clearing the table in memory first means that "Ann" can come back only from the file.
    ResetHighScores();
    LoadHighScores();
    EXPECT_EQ(highScoreTable.entries[2].playerName, "Ann") << "the new entry was not saved";
}

// Writes the table file as another copy of the game would, leaving the table in memory as it was.
void SaveTable(const std::vector<uint32_t>& scores) {
    uint8_t file[HighScoreFileSize];
    EncodeHighScores(TableOf(scores), file);
    std::ofstream(HighScoreFileName, std::ios::binary).write(reinterpret_cast<const char*>(file), sizeof file);
}

// Reads the scores back from the file and replaces the table in memory on the way, so check
// anything held in memory before calling this. The reset keeps old scores from passing for loaded
// ones.
std::vector<uint32_t> SavedScores() {
    ResetHighScores();
    LoadHighScores();
    std::vector<uint32_t> scores;
    for (const HighScoreEntry& entry : highScoreTable.entries) scores.push_back(entry.finalScore);
    return scores;
}

// Notes each dialog it is given and presses OK; the name entry gets "Ann",
// typed while `whileTyping` runs (another copy of the game saving, say).
class NotingHost : public DialogHost {
public:
    // Dialog ids in the order they ran; they pile up until the test clears them between cases.
    std::vector<int> opened;
    std::function<void()> whileTyping;
    void runModal(Dialog& dialog) override {
        opened.push_back(dialog.layout->id);
        if (dialog.layout->id == NameEntryDialog) {
            // Runs after the dialog has opened but before the name and OK arrive, so a save made
            // here falls between the first check of the score and its storing.
            if (whileTyping) whileTyping();
            dialog.control(NameControl)->text = "Ann";
        }
        dialog.command(CommandOk);
    }
};

TEST(EnterHighScore, AsksForANameOnlyWhileTheScoreEntersTheTableAsSavedNow) {
    const std::vector<uint32_t> atStart = {1000, 1000, 500};
    // Parentheses give ten elements of 2000; braces would give the two elements 10 and 2000.
    const std::vector<uint32_t> tenBetter(10, 2000);
    struct Case {
        const char* what;
        std::vector<uint32_t> savedBeforeGameOver, savedWhileTyping;   // by another copy; empty for none
        std::vector<int> dialogs;
        std::vector<uint32_t> saved;
    };
    // The score is 700 in each case. Against seven 2000s, 1000, 1000 and 500 it still beats place
    // ten and pushes the 500 out. Against ten 2000s it has no place: the player is told at once,
    // or after typing if the scores arrived meanwhile, and the file keeps the other copy's table.
    const Case cases[] = {
        {"nobody else saved", {}, {}, {NameEntryDialog}, {1000, 1000, 700, 500, 0, 0, 0, 0, 0, 0}},
        {"better scores came in, this one still enters",
         {2000, 2000, 2000, 2000, 2000, 2000, 2000, 1000, 1000, 500},
         {},
         {NameEntryDialog},
         {2000, 2000, 2000, 2000, 2000, 2000, 2000, 1000, 1000, 700}},
        {"ten better scores came in", tenBetter, {}, {ScoreOvertakenDialog}, tenBetter},
        {"ten better scores came in while the name was typed",
         {},
         tenBetter,
         {NameEntryDialog, ScoreOvertakenDialog},
         tenBetter},
    };
    ScratchDirectory play(false);
    NotingHost host;
    const DevicesInUse inUse({.dialogs = &host});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameRecords();
        unsavedHighScores.clear();
        host.opened.clear();
        SaveTable(atStart);
        ResetHighScores();
        LoadHighScores();
        // Changes the file after the table was loaded, so memory still holds the starting scores
        // while the file has moved on.
        if (!c.savedBeforeGameOver.empty()) SaveTable(c.savedBeforeGameOver);
        host.whileTyping = [&] {
            if (!c.savedWhileTyping.empty()) SaveTable(c.savedWhileTyping);
        };
        gameState.score = 700;
        EnterHighScore();
        EXPECT_EQ(host.opened, c.dialogs);
        EXPECT_EQ(SavedScores(), c.saved);
    }
}

// Counts whole pieces, so a two-byte character repeated 15 times gives 15 characters in 30 bytes.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(EnterHighScore, KeepsAtMost29CharactersThroughSaveAndLoad) {
    struct Case {
        const char* what;
        std::string typed;
        std::string stored;
    };
    // Typed names are UTF-8 and stored names are Windows-1252, one byte per character. The
    // accented case types 35 characters in 50 bytes and keeps 20 + 9 = 29; a cut after 29 UTF-8
    // bytes would split the fifth accented letter. A three-byte character the code page lacks
    // becomes a single question mark.
    const Case cases[] = {
        {"empty", "", ""},
        {"35 letters", Repeat("x", 35), Repeat("x", 29)},
        // Two-byte characters are cut after 29 characters, not after 29 bytes.
        {"accented", Repeat("a", 20) + Repeat("\xC3\xA9", 15), Repeat("a", 20) + Repeat("\xE9", 9)},
        {"missing from the code page", "Ki\xE2\x99\xA5ra \xE2\x82\xAC", "Ki?ra \x80"},
    };
    ScratchDirectory play(false);
    HeadlessDialogHost dialogs;
    const DevicesInUse headless({.dialogs = &dialogs});
    ResetGameRecords();
    unsavedHighScores.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must start without the previous case's entry, or its score of 50 would tie and
        // land below it instead of in place 1. Removing a file that does not exist is no error.
        std::filesystem::remove(HighScoreFileName);
        ResetHighScores();
        gameState.score = 50;
        scriptedDialogs.names = {c.typed};
        EnterHighScore();
        ResetHighScores();
        LoadHighScores();
        EXPECT_EQ(highScoreTable.entries[0].playerName, c.stored);
        EXPECT_EQ(highScoreTable.entries[0].finalScore, 50u);
    }
}

TEST(CodePage, TextRoundTripsThroughWindows1252) {
    struct Case {
        const char* utf8;
        const char* bytes;
        const char* back;
    };
    // The way back differs from the input wherever a character was lost to a question mark. In the
    // broken sequence the lead byte is replaced but the "b" after it survives. That literal is in
    // two parts because "b" is a hex digit and would otherwise join the escape before it.
    const Case cases[] = {
        {"plain", "plain", "plain"},
        {"Zo\xC3\xAB \xE2\x82\xAC\xE2\x84\xA2", "Zo\xEB \x80\x99", "Zo\xC3\xAB \xE2\x82\xAC\xE2\x84\xA2"},
        {"\xF0\x9F\x99\x82!", "?!", "?!"},   // beyond the page
        {"a\xC3"
         "b\xFF",
         "a?b?", "a?b?"},           // broken sequences
        {"\xC0\xAF", "??", "??"},   // overlong
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes);
        EXPECT_EQ(Windows1252ToUtf8(Utf8ToWindows1252(c.utf8)), c.back);
    }
}

}   // namespace
