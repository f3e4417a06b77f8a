// "Zorvex.ten": the byte layout, what a damaged or missing file gives (and
// that it is kept), saves that merge with what other copies saved, links,
// leftovers of killed saves, and saving where the directory refuses it.
#include <fcntl.h>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/process_signals.h"
#include "tests/scratch_directory.h"
#include "ui/high_score_file.h"
#include "ui/high_scores.h"

namespace {

// A file that cannot be opened reads as empty, so a missing file fails the size and content checks
// instead of stopping the test.
std::vector<uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the bytes can be read back as soon as this returns.
void WriteFile(const char* path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A score is d0 * 62500 + d1 * 250 + d2. 12345 is 49 * 250 + 95, giving 0, 49, 95; 70000 is 62500
// + 30 * 250, giving 1, 30, 0. The lower two digits stop at 249, but the first may use its whole
// byte, so the largest score is 15999999.
TEST(HighScoreFile, WritesScoresAsThreeBase250Digits) {
    struct Case {
        uint32_t score;
        uint8_t d0, d1, d2;
    };
    const Case cases[] = {
        {12345, 0, 49, 95},
        {70000, 1, 30, 0},
        {0, 0, 0, 0},
        {62499, 0, 249, 249},
        {255 * 62500 + 249 * 250 + 249, 255, 249, 249},   // the largest the file holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "score " << c.score);
        HighScoreTable table;
        // A record in the middle of the table, so that a wrong record offset shows as well as a
        // wrong digit.
        table.entries[3] = {"Ann", c.score};
        uint8_t bytes[HighScoreFileSize];
        EncodeHighScores(table, bytes);
        const uint8_t* record = bytes + 3 * HighScoreRecordSize;
        EXPECT_EQ(record[32], c.d0);
        EXPECT_EQ(record[33], c.d1);
        EXPECT_EQ(record[34], c.d2);
        HighScoreTable back;
        DecodeHighScores(bytes, back);
        EXPECT_EQ(back.entries[3].finalScore, c.score);
    }
}

TEST(HighScoreFile, RecordHoldsNameZeroAndNothingElse) {
    HighScoreTable table;
    table.entries[0] = {"Bob", 12345};
    // Left unset on purpose of the check below: the encoder has to write every byte of the record,
    // including those that carry nothing.
    uint8_t bytes[HighScoreFileSize];
    EncodeHighScores(table, bytes);
    // The bytes not named are zero, among them the first score digit at 32, since 12345 is below
    // 62500.
    uint8_t expected[HighScoreRecordSize] = {'B', 'o', 'b'};
    expected[33] = 49;
    expected[34] = 95;
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + HighScoreRecordSize),
              std::vector<uint8_t>(expected, expected + HighScoreRecordSize));
}

TEST(HighScoreFile, NameFieldWithoutZeroReadsAs30AndWritesBackAs29) {
    uint8_t bytes[HighScoreFileSize] = {};
    // Fills the whole field: a to z, then a to d for positions 26 to 29, with no closing zero.
    for (int i = 0; i < 30; ++i) bytes[i] = static_cast<uint8_t>('a' + i % 26);
    bytes[30] = 'X';   // ignored bytes, never part of the name
    bytes[31] = 'Y';
    bytes[35] = 0xFF;
    HighScoreTable table;
    DecodeHighScores(bytes, table);
    // Reading stops at the field's 30 bytes and does not run on into the X and Y behind it.
    EXPECT_EQ(table.entries[0].playerName, "abcdefghijklmnopqrstuvwxyzabcd");
    EXPECT_EQ(table.entries[0].finalScore, 0u);

    uint8_t written[HighScoreFileSize];
    EncodeHighScores(table, written);
    // The string is built up to the first zero, so this also proves that byte 29 is zero: the
    // thirtieth letter, d, gave way to it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(written)), "abcdefghijklmnopqrstuvwxyzabc");
    // What stood in the ignored bytes is not carried over into the written file.
    EXPECT_EQ(written[30], 0);
    EXPECT_EQ(written[35], 0);
}

TEST(HighScoreFile, MissingFileGivesTheDefaultTable) {
    ScratchDirectory play(false);
    // Something for the load to clear: without it, a load that did nothing could pass on a table
    // that was already at its defaults.
    highScoreTable.entries[0] = {"Old", 5};
    LoadHighScores();
    for (const HighScoreEntry& entry : highScoreTable.entries) {
        EXPECT_EQ(entry.playerName, "________empty________");
        EXPECT_EQ(entry.finalScore, 0u);
    }
}

TEST(HighScoreFile, SaveAndLoadKeepTheTable) {
    ScratchDirectory play(false);
    ResetHighScores();
    // Saving enters these into the table and empties the list once they are written. The blank
    // name is a real entry: it must come back blank, not as the text of an unused place, and ranks
    // above the unused places by its 10 points.
    unsavedHighScores = {{"Zo\xEB", 70000}, {"", 10}};
    SaveHighScores();
    EXPECT_TRUE(unsavedHighScores.empty());
    EXPECT_EQ(ReadFile(HighScoreFileName).size(), 400u);
    // Wipes the table in memory, so the entries checked below can only come from the file.
    ResetHighScores();
    LoadHighScores();
    EXPECT_EQ(highScoreTable.entries[0].playerName, "Zo\xEB");
    EXPECT_EQ(highScoreTable.entries[0].finalScore, 70000u);
    EXPECT_EQ(highScoreTable.entries[1].playerName, "");
    EXPECT_EQ(highScoreTable.entries[1].finalScore, 10u);
    EXPECT_EQ(highScoreTable.entries[5].playerName, "________empty________");
}

// Another copy of the game saved (or the player restored a table) since this
// one started: a save enters this game's score into what is on disk, and a
// close with no new score writes nothing at all.
TEST(HighScoreFile, ASaveMergesWithTheFileAndAClosingWithoutScoresWritesNothing) {
    ScratchDirectory play(false);
    LoadHighScores();
    // Written behind the game's back, after its own load. The table in memory knows neither of
    // these scores, so saving that table as it stands would lose them.
    HighScoreTable other;
    for (HighScoreEntry& entry : other.entries) entry = {EmptyPlaceName, 0};
    other.entries[0] = {"Other", 5000};
    other.entries[1] = {"Older", 100};
    uint8_t bytes[HighScoreFileSize];
    EncodeHighScores(other, bytes);
    WriteFile(HighScoreFileName, std::vector<uint8_t>(bytes, bytes + sizeof bytes));

    unsavedHighScores = {{"Mine", 700}};
    SaveHighScores();
    // The merged order by score: 5000, 700, 100, then an unused place.
    const char* expected[] = {"Other", "Mine", "Older", EmptyPlaceName};
    for (int place = 0; place < 4; ++place) EXPECT_EQ(highScoreTable.entries[place].playerName, expected[place]);
    // The first loop checked the table in memory; after this load the same order is checked from
    // the file.
    LoadHighScores();
    for (int place = 0; place < 4; ++place) EXPECT_EQ(highScoreTable.entries[place].playerName, expected[place]);

    // The player puts an older table back while the game runs; closing keeps it.
    WriteFile(HighScoreFileName, std::vector<uint8_t>(bytes, bytes + sizeof bytes));
    // The list of unsaved scores was emptied by the save above. The table in memory still holds
    // Mine, yet the older file must stay as it is, byte for byte.
    SaveHighScores();
    EXPECT_EQ(ReadFile(HighScoreFileName), std::vector<uint8_t>(bytes, bytes + sizeof bytes));
}

// Two processes in one directory, each with a score of its own, saving at the
// same moment: both scores are in the file, every time.
#ifndef _WIN32   // the copies are forked
TEST(HighScoreFile, TwoCopiesSavingAtOnceBothKeepTheirScores) {
    // Whether the two saves overlap depends on timing, so one good run would prove little.
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        ScratchDirectory play(false);
        LoadHighScores();
        // A starting gate: nothing is ever written to the pipe, and each child waits in read until
        // the last writing end is closed.
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        pid_t copies[2];
        for (int copy = 0; copy < 2; ++copy) {
            copies[copy] = fork();
            ASSERT_GE(copies[copy], 0);
            if (copies[copy] == 0) {
                // Each child inherits a writing end. If it kept its own open, its read would never
                // see the end of the pipe.
                close(gate[1]);
                char go;
                // The opened gate gives 0 bytes, which is the normal way on; only a negative
                // result is an error.
                if (read(gate[0], &go, 1) < 0) _exit(3);   // both start once the gate closes
                // First gets 1000 points and Second 1100, so the order in the file is the same
                // whichever copy saves first.
                unsavedHighScores = {{copy == 0 ? "First" : "Second", 1000 + 100 * static_cast<uint32_t>(copy)}};
                SaveHighScores();
                // Leaves without running the exit handlers and buffers copied from the test
                // program. Status 0 means that the save emptied the list, so the child believes
                // its score is on disk.
                _exit(unsavedHighScores.empty() ? 0 : 1);
            }
        }
        close(gate[0]);
        // Drops the last writing end and so lets both children go at once.
        close(gate[1]);
        // Both must have finished before the file is read, or a save still under way could be
        // missed.
        for (pid_t copy : copies) {
            int status = 0;
            ASSERT_EQ(waitpid(copy, &status, 0), copy);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        LoadHighScores();
        EXPECT_EQ(highScoreTable.entries[0].playerName, "Second");
        EXPECT_EQ(highScoreTable.entries[1].playerName, "First");
    }
}
#endif

TEST(HighScoreFile, AnUnusableFileIsKeptAsideBeforeTheNextSaveBesideAnyOlderOne) {
    struct Case {
        const char* what;
        size_t length;   // of a table file cut or extended to it; 0 with `fifo`
        // A plain open for reading waits on a FIFO until somebody writes to it, so a load or save
        // that opened it that way would hang here.
        bool fifo;
        const char* told;
    };
    const Case cases[] = {
        {"empty", 0, false, "is not 400 bytes long"},
        {"one byte short", 399, false, "is not 400 bytes long"},
        {"one stray byte", 401, false, "is not 400 bytes long"},
#ifndef _WIN32   // no FIFOs on Windows
        {"a FIFO", 0, true, "is not a regular file"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDirectory play(false);
        // Takes the first backup name, so the damaged file has to go to the next free one, ending
        // in .1.
        WriteFile(HighScoreBackupName, {'o', 'l', 'd'});   // an older one stays as it is
        std::vector<uint8_t> found;
        if (c.fifo) {
#ifndef _WIN32
            ASSERT_EQ(mkfifo(HighScoreFileName, 0644), 0);
#endif
        } else {
            ResetHighScores();
            // A readable entry at the front of the damaged file. Loading must still give the
            // default table, not the part that could be made out.
            highScoreTable.entries[0] = {"Kept", 900};
            uint8_t good[HighScoreFileSize];
            EncodeHighScores(highScoreTable, good);
            found.assign(good, good + HighScoreFileSize);
            // Cuts the good table to 0 or 399 bytes, or adds one byte of 7F to reach 401.
            found.resize(c.length, 0x7F);
            WriteFile(HighScoreFileName, found);
        }

        LoadHighScores();
        EXPECT_EQ(highScoreTable.entries[0].playerName, "________empty________");
        unsavedHighScores = {{"New", 300}};
        testing::internal::CaptureStderr();
        SaveHighScores();
        // By now a good file is in place, so this save merges into it, sets nothing aside and
        // prints nothing.
        unsavedHighScores = {{"Later", 200}};
        SaveHighScores();
        const std::string told = testing::internal::GetCapturedStderr();
        // Compared as a whole, so any further line from the load or from either save would fail.
        EXPECT_EQ(told, std::string("zorvex: the high-score file Zorvex.ten ") + c.told +
                            "; it was kept as Zorvex.ten.bak.1 and a new table saved in its place\n");
        EXPECT_EQ(ReadFile(HighScoreBackupName), std::vector<uint8_t>({'o', 'l', 'd'}));
        // The FIFO is only looked at by its type, since reading it would wait for a writer.
        if (c.fifo)
            EXPECT_TRUE(std::filesystem::is_fifo("Zorvex.ten.bak.1"));
        else
            EXPECT_EQ(ReadFile("Zorvex.ten.bak.1"), found);
        EXPECT_EQ(ReadFile(HighScoreFileName).size(), 400u);
        LoadHighScores();
        EXPECT_EQ(highScoreTable.entries[0].playerName, "New");
        EXPECT_EQ(highScoreTable.entries[1].playerName, "Later");
    }
}

TEST(HighScoreFile, AFileThatCannotBeKeptAsideIsNeverReplaced) {
    ScratchDirectory play(false);
    // One byte too long, so a save would have to set it aside first.
    WriteFile(HighScoreFileName, std::vector<uint8_t>(401, 'k'));
    WriteFile(HighScoreBackupName, {'0'});
    // Takes the names ending in .1 to .9 as well, each file holding its own digit, which leaves no
    // backup name free.
    for (char number = '1'; number <= '9'; ++number)
        WriteFile((std::string(HighScoreBackupName) + "." + number).c_str(), {static_cast<uint8_t>(number)});
    LoadHighScores();
    unsavedHighScores = {{"New", 300}};
    testing::internal::CaptureStderr();
    SaveHighScores();
    SaveHighScores();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("cannot be kept aside as Zorvex.ten.bak.9 (every such name up to .9 is taken)"),
              std::string::npos)
        << told;
    // The only line break is the last character, so two failed saves printed one line between
    // them.
    EXPECT_EQ(told.find('\n'), told.size() - 1) << "told once: " << told;
    EXPECT_EQ(ReadFile(HighScoreFileName), std::vector<uint8_t>(401, 'k'));
    EXPECT_EQ(ReadFile(HighScoreBackupName), std::vector<uint8_t>({'0'}));
    EXPECT_EQ(unsavedHighScores.size(), 1u) << "the score waits for a save that can be made";
    // The list is shared by the whole program; a score left in it would be entered by the next
    // test that saves.
    unsavedHighScores.clear();
}

// Only a temporary of the game's own naming, old, and held by no save under
// way is removed; a player's file of any name stays.
TEST(HighScoreFile, OnlyOldTemporariesNoSaveHoldsAreRemovedAtStart) {
    ScratchDirectory play(false);
    const char* old = ".Zorvex.ten.tmp-123-a1B2c3";
    const char* fresh = ".Zorvex.ten.tmp-456-d4E5f6";
    const char* players[] = {"Zorvex.ten.backup", "Zorvex.ten.before", "Zorvex.ten.OLD123",
                             "Zorvex.ten.saved1", "Zorvex.ten.a1B2c3", "Zorvex.ten.replay"};
    // Dates a file two hours back. The players' files get this too, so only their names can be
    // what spares them.
    const auto makeOld = [](const char* name) {
        WriteFile(name, {1});
        const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
        std::filesystem::last_write_time(name, longAgo);
    };
    for (const char* name : players) makeOld(name);
    makeOld(old);
    WriteFile(fresh, {1});
    // Made beforehand because the plain open below does not create it.
    WriteFile("Zorvex.ten.lock", {});

    {   // another copy's save under way
#ifdef _WIN32
        // Taken only if free at once, and held to the end of this block, as another copy would
        // hold it during its save.
        const FileLock held(HighScoreFileName, LockTaking::IfFreeNow);
        ASSERT_TRUE(held.held());
        LoadHighScores();
#else
        // An flock lock belongs to the opened file, not to the process, so a lock taken here also
        // stands against the game's own attempt in this same process. The load must not wait for
        // it: the lock is let go only after the load returns.
        const int held = open("Zorvex.ten.lock", O_RDWR);
        ASSERT_EQ(flock(held, LOCK_EX), 0);
        LoadHighScores();
        // Closing the only descriptor also gives up the lock.
        close(held);
#endif
        EXPECT_TRUE(std::filesystem::exists(old)) << "removed under a save that holds the lock";
    }
    highScoresSavedToFile = false;   // a replay never cleans up
    LoadHighScores();
    // Put back at once, both for later tests and because the load below has to clean up.
    highScoresSavedToFile = true;
    EXPECT_TRUE(std::filesystem::exists(old)) << "removed by a replay";

    // Nobody holds the lock and this is no replay, so the old temporary now goes. The two loads
    // before it show that each of those conditions alone is enough to keep it.
    LoadHighScores();
    EXPECT_FALSE(std::filesystem::exists(old));
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "a temporary this new may be a stalled save's";
    for (const char* name : players) EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

// A table shared through a link stays shared: a symbolic link's target is
// replaced, the link kept; a file with a second name is written in place.
TEST(HighScoreFile, SavesKeepTheLinksOfASharedTable) {
    for (const bool symbolic : {true, false}) {
        SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
        ScratchDirectory play(false);
        std::filesystem::create_directory("shared");
        ResetHighScores();
        uint8_t bytes[HighScoreFileSize];
        EncodeHighScores(highScoreTable, bytes);
        WriteFile("shared/table.ten", std::vector<uint8_t>(bytes, bytes + sizeof bytes));
        if (symbolic)
            std::filesystem::create_symlink("shared/table.ten", HighScoreFileName);
        else
            std::filesystem::create_hard_link("shared/table.ten", HighScoreFileName);
        LoadHighScores();
        unsavedHighScores = {{"Shared", 800}};
        SaveHighScores();

        EXPECT_EQ(std::filesystem::is_symlink(HighScoreFileName), symbolic);
        if (!symbolic) {
            EXPECT_EQ(std::filesystem::hard_link_count(HighScoreFileName), 2u);
        }
        ResetHighScores();
        uint8_t shared[HighScoreFileSize];
        const std::vector<uint8_t> file = ReadFile("shared/table.ten");
        ASSERT_EQ(file.size(), sizeof shared);
        std::memcpy(shared, file.data(), sizeof shared);
        DecodeHighScores(shared, highScoreTable);
        EXPECT_EQ(highScoreTable.entries[0].playerName, "Shared");
        for (const auto& entry : std::filesystem::directory_iterator("shared")) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "table.ten" || name == "table.ten.lock") << name << " left beside the table";
        }
    }
}

#ifndef _WIN32   // links, owners, devices and read-only directories are POSIX's
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The account tests hand files to, so that they are not the player's.
constexpr uid_t OtherAccount = 65534;

// A link the game does not write through: one line says so at the start, the
// session's scores stay in memory, and neither the link nor what it leads to
// is touched: no file is renamed, made or written beside either.
TEST(HighScoreFile, LinksLeadingWhereThePlayerMayNotWriteAreNeverWrittenThrough) {
    enum Target { Folder, Fifo, NullDevice, OthersFile, OthersLink };
    struct Case {
        const char* what;
        Target target;
        const char* told;   // after "zorvex: ", with HERE for the play directory
    };
    const Case cases[] = {
        {"a folder", Folder, "the high-score file Zorvex.ten is a link to HERE/target, which is no regular file"},
        {"a FIFO", Fifo, "the high-score file Zorvex.ten is a link to HERE/target, which is no regular file"},
        {"the null device", NullDevice, "Zorvex.ten is a link to /dev/null: no high scores are kept"},
        {"another account's file", OthersFile,
         "the high-score file Zorvex.ten is a link to HERE/target, a file of another account"},
        {"another account's link", OthersLink,
         "the high-score file Zorvex.ten is a link another account made (at HERE/Zorvex.ten)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (geteuid() != 0 && c.target != Folder && c.target != Fifo) {
            std::printf("skipped (files of other accounts and devices need root): %s\n", c.what);
            continue;
        }
        ScratchDirectory play(false);
        ResetHighScores();
        uint8_t table[HighScoreFileSize];
        EncodeHighScores(highScoreTable, table);
        const std::vector<uint8_t> tableBytes(table, table + sizeof table);
        switch (c.target) {
        case Folder: std::filesystem::create_directory("target"); break;
        case Fifo: ASSERT_EQ(mkfifo("target", 0666), 0); break;
        case NullDevice:   // a twin of /dev/null, so that a fault renames no device of the system's
            ASSERT_EQ(symlink("null", HighScoreFileName), 0);
            ASSERT_EQ(mknod("null", S_IFCHR | 0666, makedev(1, 3)), 0);
            break;
        case OthersFile:
        case OthersLink:
            WriteFile("target", tableBytes);
            ASSERT_EQ(chown("target", c.target == OthersFile ? OtherAccount : 0, 0), 0);
            break;
        }
        if (c.target != NullDevice) {
            ASSERT_EQ(symlink("target", HighScoreFileName), 0);
        }
        if (c.target == OthersLink) {
            ASSERT_EQ(lchown(HighScoreFileName, OtherAccount, 0), 0);
        }
        const std::vector<std::string> before = FilesIn(".");

        testing::internal::CaptureStderr();
        LoadHighScores();
        const HighScoreEntry entry{"Kept", 900};
        InsertHighScore(highScoreTable, entry);   // as the name entry does
        unsavedHighScores = {entry};
        SaveHighScores();
        unsavedHighScores = {entry};
        SaveHighScores();
        std::string told = c.told;
        if (told.find("HERE") != std::string::npos) told.replace(told.find("HERE"), 4, play.path().string());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "zorvex: " + told +
                      (c.target == NullDevice ? "\n"
                                              : "; the game does not write through it and "
                                                "keeps this session's high scores in memory only\n"));
        EXPECT_EQ(highScoreTable.entries[0].playerName, "Kept");
        EXPECT_TRUE(unsavedHighScores.empty());
        EXPECT_EQ(FilesIn("."), before);
        EXPECT_TRUE(std::filesystem::is_symlink(HighScoreFileName));
        struct stat status;
        ASSERT_EQ(stat(HighScoreFileName, &status), 0);
        switch (c.target) {
        case Folder: EXPECT_TRUE(S_ISDIR(status.st_mode) && FilesIn("target").empty()); break;
        case Fifo: EXPECT_TRUE(S_ISFIFO(status.st_mode)); break;
        case NullDevice: EXPECT_TRUE(S_ISCHR(status.st_mode)); break;
        case OthersFile:
        case OthersLink: EXPECT_EQ(ReadFile("target"), tableBytes); break;
        }
    }
}

// A save puts a whole new table in place of the old one, never writing over
// it: cut short by the file-size limit it leaves the old table as it was, and
// whoever read the old table while the save ran read all of it.
TEST(HighScoreFile, ASaveReplacesTheTableWholeAndACutShortOneLeavesTheOld) {
    ScratchDirectory play(false);
    ResetHighScores();
    highScoreTable.entries[0] = {"Old", 500};
    uint8_t table[HighScoreFileSize];
    EncodeHighScores(highScoreTable, table);
    const std::vector<uint8_t> old(table, table + sizeof table);
    WriteFile(HighScoreFileName, old);
    LoadHighScores();

    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        IgnoreSignalsOfFailedWrites();
        const rlimit small{100, 100};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(3);
        unsavedHighScores = {{"Cut", 900}};
        testing::internal::CaptureStderr();
        SaveHighScores();
        const bool told = testing::internal::GetCapturedStderr().find("File too large") != std::string::npos;
        _exit(told && !unsavedHighScores.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "killed, or the failure not told";
    EXPECT_EQ(ReadFile(HighScoreFileName), old);
    EXPECT_EQ(FilesIn("."), (std::vector<std::string>{HighScoreFileName, "Zorvex.ten.lock"}));

    const int reader = open(HighScoreFileName, O_RDONLY);
    ASSERT_GE(reader, 0);
    unsavedHighScores = {{"New", 900}};
    SaveHighScores();
    std::vector<uint8_t> seen(HighScoreFileSize);
    EXPECT_EQ(pread(reader, seen.data(), seen.size(), 0), HighScoreFileSize);
    close(reader);
    EXPECT_EQ(seen, old) << "the save wrote over the table its reader had open";
    LoadHighScores();
    EXPECT_EQ(highScoreTable.entries[0].playerName, "New");
}

// A table frozen with chmod 444 stays as it is, and says why once; the score
// waits in memory.
TEST(HighScoreFile, AReadOnlyTableIsNeverReplaced) {
    ScratchDirectory play(false);
    ResetHighScores();
    uint8_t table[HighScoreFileSize];
    EncodeHighScores(highScoreTable, table);
    const std::vector<uint8_t> frozen(table, table + sizeof table);
    WriteFile(HighScoreFileName, frozen);
    ASSERT_EQ(chmod(HighScoreFileName, 0444), 0);
    LoadHighScores();
    unsavedHighScores = {{"Frozen", 700}};
    testing::internal::CaptureStderr();
    SaveHighScores();
    SaveHighScores();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zorvex: cannot save the high scores to Zorvex.ten in the current directory (it is read-only); the "
              "game plays on\n");
    EXPECT_EQ(ReadFile(HighScoreFileName), frozen);
    struct stat status;
    ASSERT_EQ(stat(HighScoreFileName, &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0444u);
    EXPECT_EQ(unsavedHighScores.size(), 1u);
    unsavedHighScores.clear();
}

// A table the player may write in a directory they may not (as in /var/games):
// no temporary can be made beside it, so the table itself takes the save.
TEST(HighScoreFile, AWritableTableInADirectoryThePlayerMayNotWriteIsWrittenInPlace) {
    ScratchDirectory play(false);
    ResetHighScores();
    uint8_t table[HighScoreFileSize];
    EncodeHighScores(highScoreTable, table);
    WriteFile(HighScoreFileName, std::vector<uint8_t>(table, table + sizeof table));
    struct stat before;
    ASSERT_EQ(stat(HighScoreFileName, &before), 0);
    const bool root = geteuid() == 0;
    // Root writes any directory: the save then runs as another account that owns only the table.
    if (root) {
        ASSERT_EQ(chown(HighScoreFileName, OtherAccount, OtherAccount), 0);
    }
    ASSERT_EQ(chmod(".", 0555), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        if (root && (setgid(OtherAccount) != 0 || setuid(OtherAccount) != 0)) _exit(3);
        LoadHighScores();
        unsavedHighScores = {{"InPlace", 700}};
        testing::internal::CaptureStderr();
        SaveHighScores();
        const bool quiet = testing::internal::GetCapturedStderr().empty();
        _exit(unsavedHighScores.empty() && quiet ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    chmod(".", 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed or said something";
    struct stat after;
    ASSERT_EQ(stat(HighScoreFileName, &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the table was replaced, not written";
    LoadHighScores();
    EXPECT_EQ(highScoreTable.entries[0].playerName, "InPlace");
    EXPECT_EQ(FilesIn("."), std::vector<std::string>{HighScoreFileName});
}
#endif

TEST(HighScoreFile, UnwritableDirectoryIsReportedOnceAndKeepsTheTable) {
    ScratchDirectory play(false);
    // Permission bits do not stop every user, so the directory is taken away
    // from under the game instead of being made read-only.
    std::filesystem::create_directory("gone");
    // Once the working directory is removed, no file can be created by a relative name, so the
    // save fails for every user alike.
    ASSERT_EQ(chdir("gone"), 0);
    // Named from the scratch directory's path, since the working directory is now the one being
    // removed.
    std::filesystem::remove(play.path() / "gone");
    ResetHighScores();
    unsavedHighScores = {{"Ann", 4000}};

    testing::internal::CaptureStderr();
    SaveHighScores();
    SaveHighScores();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Zorvex.ten"), std::string::npos) << errors;
    // The first and last places where the name occurs are the same, so two failed saves mentioned
    // it exactly once.
    EXPECT_EQ(errors.find("Zorvex.ten"), errors.rfind("Zorvex.ten")) << "reported more than once: " << errors;
    // The score takes its place in the table in memory although nothing reached the disk, and it
    // also stays on the unsaved list, once, for a later save.
    EXPECT_EQ(highScoreTable.entries[0].playerName, "Ann");
    EXPECT_EQ(highScoreTable.entries[0].finalScore, 4000u);
    EXPECT_EQ(unsavedHighScores.size(), 1u);
    // Keeps the unsaved score out of whatever test runs next in this program.
    unsavedHighScores.clear();
}

}   // namespace
