// What keeps a recording, a script and the game's messages harmless: a
// recording file that fills, loses its reader or would overwrite the game's
// own files; scripts cut short or written out of order; messages quoting what
// a file holds; a hangup taken as a termination.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/recording.h"
#include "app/replay_script.h"
#include "platform/data_folder.h"
#include "platform/journal_file.h"
#include "platform/printable_text.h"
#include "platform/process_signals.h"
#include "tests/scratch_directory.h"

namespace {

#ifndef _WIN32   // FIFOs, file size limits and pipes by name are POSIX's
std::string ReadText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(JournalFile, AFifoWithoutAReaderIsRefusedAtOnce) {
    ScratchDirectory scratch(false);
    ASSERT_EQ(mkfifo("unread", 0644), 0);
    JournalFile file("unread");
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.error(), "it is a FIFO that nothing reads");
}

// A disk that fills part-way through a line (here a file size limit) leaves
// the file ending on its last whole line; the failure is told once, as it happens.
TEST(JournalFile, AWriteThatFailsIsToldOnceAndLeavesOnlyWholeLines) {
    ScratchDirectory scratch(false);
    // The game's own handling of the signal a write past the limit raises.
    const auto previous = std::signal(SIGXFSZ, SIG_DFL);
    IgnoreSignalsOfFailedWrites();
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{20, limit.rlim_max};
    int failures = 0;
    std::string told;
    {
        JournalFile file("game.txt");
        file.onWriteFailure = [&](const std::string& error) {
            ++failures;
            told = error;
        };
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        file.writeLine("12 down Left");   // 13 bytes
        file.writeLine("169 up Left");    // 12 more: only 7 fit
        file.writeLine("170 down Up");
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(file.good());
    }
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(told, "File too large");
    EXPECT_EQ(ReadText("game.txt"), "12 down Left\n");

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);   // the reader has gone
    JournalFile piped(("/proc/self/fd/" + std::to_string(ends[1])).c_str());
    close(ends[1]);
    failures = 0;
    piped.onWriteFailure = [&](const std::string& error) {
        ++failures;
        told = error;
    };
    ASSERT_TRUE(piped.isOpen()) << piped.error();
    piped.writeLine("1 down Left");
    piped.writeLine("2 up Left");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(told, "Broken pipe");
}

// A reader that keeps the pipe open but stops reading (a pager, a suspended
// program) never holds a write up: the lines wait, up to a bound past which
// the recording stops, told once; closing waits for such a reader only a
// moment. A reader that catches up again gets every line, whole and in order.
TEST(JournalFile, AReaderThatStopsReadingNeverHoldsTheGameUp) {
    struct Case {
        const char* what;
        std::size_t lines;   // of 100 bytes, written while the reader is away
        bool readerComesBack;
        const char* told;   // "" when nothing fails
    };
    const std::size_t pipeBytes = 1 << 16;
    const Case cases[] = {
        {"more than can wait", (pipeBytes + JournalFile::MaxWaitingBytes) / 100 + 10, false,
         "its reader has stopped reading; the last line is cut short"},
        {"the end of a game waiting at the close", pipeBytes / 100 + 50, false,
         "its reader stopped reading; the last line is cut short"},
        {"a reader that catches up", pipeBytes / 100 + 2000, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        ASSERT_EQ(fcntl(ends[0], F_GETPIPE_SZ), static_cast<int>(pipeBytes));
        JournalFile file(("/proc/self/fd/" + std::to_string(ends[1])).c_str());
        close(ends[1]);
        ASSERT_TRUE(file.isOpen()) << file.error();
        std::vector<std::string> told;
        file.onWriteFailure = [&](const std::string& error) { told.push_back(error); };
        std::string written;
        for (std::size_t line = 0; line < c.lines; ++line) {
            const std::string text = std::to_string(line) + " down Left " + std::string(99, 'x');
            file.writeLine(text.substr(0, 99));
            written += text.substr(0, 99) + '\n';
        }
        std::string read;
        std::thread reader;
        if (c.readerComesBack)
            reader = std::thread([&] {
                char chunk[4096];
                for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) > 0;) read.append(chunk, got);
            });
        file.close();
        if (reader.joinable()) reader.join();
        close(ends[0]);
        EXPECT_EQ(told, c.told[0] ? std::vector<std::string>{c.told} : std::vector<std::string>{});
        if (c.readerComesBack) {
            EXPECT_TRUE(read == written) << read.size() << " of " << written.size() << " bytes";
        }
    }
}
#endif

TEST(RecordingTarget, TheTableItsNeighboursAndTheDataFilesAreRefused) {
    ScratchDirectory play;
    std::ofstream("Zorvex.ten") << "scores";
    std::filesystem::create_directory("sub");
#ifndef _WIN32   // the C++ library for Windows makes no symbolic links
    std::filesystem::create_symlink("../zorvex.p05", "sub/link.txt");
#endif
    std::filesystem::create_hard_link("Zorvex.ten", "sub/same.txt");
    struct Case {
        const char* path;
        bool refused;
    };
    const Case cases[] = {
        {"Zorvex.ten", true},       {"./Zorvex.ten", true},       {"sub/../Zorvex.ten.bak", true},
        {"Zorvex.ten.bak.3", true}, {"Zorvex.ten.lock", true},    {"zorvex.p01", true},
        {"zorvex.p20", true},       {"sub/same.txt", true},
#ifndef _WIN32
        {"sub/link.txt", true},
#endif
        {"game.txt", false},        {"Zorvex.ten.replay", false}, {"sub/zorvex.p01", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RefuseRecordingOver(c.path) != nullptr, c.refused) << c.path;

    // Data read from a folder of their own are theirs to keep there.
    std::filesystem::create_directory("data");
    std::ofstream("data/zorvex.p07") << "effect";
    SetDataFolder("data");
    EXPECT_NE(RefuseRecordingOver("data/zorvex.p07"), nullptr);
    SetDataFolder("");
}

TEST(ReplayScriptText, ATornLastLineIsLeftOutWithAWarningAndOnlyThere) {
    struct Case {
        const char* text;
        bool read;
        const char* warning;
    };
    const Case cases[] = {
        {"1 down Left\n169 up Lef", true, "line 2 is cut short and is left out: \"169 up Lef\""},
        {"1 down Left\n169 up Lef\n", false, ""},   // a whole line that is wrong
        {"1 down Lef\n2 up Left", false, ""},       // a bad line above the last
        {"1 down Left\n2 up Left", true, ""},       // a last line without newline that reads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ReplayScript script;
        std::string error;
        EXPECT_EQ(ParseReplayScript(c.text, script, error), c.read) << error;
        EXPECT_EQ(script.warning, c.warning);
        if (c.read) {
            EXPECT_EQ(script.events.front().frame, 1);
        }
    }
}

// A bad line is quoted by its start, however long it is; a frame past the
// last a script may name is refused as the line is read, not run towards.
TEST(ReplayScriptText, ABadLineIsQuotedByItsStartAndAFrameTooFarIsRefusedAtOnce) {
    const std::string huge = "1 down " + std::string(10 << 20, 'x') + "\n";
    struct Case {
        std::string text;
        bool read;
        std::string error;
    };
    const std::string last = std::to_string(MaxScriptFrame);
    const Case cases[] = {
        {huge, false, "line 1: cannot read \"1 down " + std::string(73, 'x') + "\"... (10485767 bytes)"},
        {"1 print\n999999999 print\n", false,
         "line 2: names a frame past " + last + ", the last a script may name: \"999999999 print\""},
        {"end 00000000000000000000" + std::to_string(MaxScriptFrame + 1) + "\n", false,
         "line 1: names a frame past " + last + ", the last a script may name: \"end 00000000000000000000" +
             std::to_string(MaxScriptFrame + 1) + "\""},
        {"99999999999999999999 down Left\n", false,
         "line 1: names a frame past " + last + ", the last a script may name: \"99999999999999999999 down Left\""},
        {last + " print\n", true, ""},
        {"0 print\n", false, "line 1: cannot read \"0 print\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        ReplayScript script;
        std::string error;
        EXPECT_EQ(ParseReplayScript(c.text, script, error), c.read);
        EXPECT_EQ(error, c.error);
    }
}

TEST(ReplayScriptText, EventsComeInFrameOrderKeepingTheOrderOfOneFrame) {
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(ParseReplayScript("9 down Up\n3 down Left\n9 up Up\n3 up Left\n1 down Right\n9 print\n2 print\n",
                                  script, error));
    std::vector<std::string> lines;
    for (const ReplayScript::TimedEvent& timed : script.events) lines.push_back(EventLine(timed.frame, timed.event));
    EXPECT_EQ(lines, (std::vector<std::string>{"1 down Right", "3 down Left", "3 up Left", "9 down Up", "9 up Up"}));
    EXPECT_EQ(script.prints, (std::vector<int>{2, 9}));
}

TEST(QuotedForMessage, ControlBytesAndBrokenTextAreShownAsEscapes) {
    struct Case {
        std::string text, shown;
    };
    const Case cases[] = {
        {"plain game.txt", "plain game.txt"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"\x1b[2J\r\n", "\\x1b[2J\\x0d\\x0a"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},   // UTF-8 text stays
        {"\xC2\x9B"
         "31m",
         "\\xc2\\x9b31m"},                     // a C1 control in UTF-8
        {"\x9b\xff\xC3", "\\x9b\\xff\\xc3"},   // bytes of no UTF-8
        {"a\\x1b", "a\\\\x1b"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
    };
    for (const Case& c : cases) EXPECT_EQ(QuotedForMessage(c.text), c.shown);
}

#ifndef _WIN32   // Windows has no hangup
volatile std::sig_atomic_t terminations = 0;

TEST(ProcessSignals, AHangupArrivesAsATermination) {
    struct sigaction counting {
    }, previousTerm{}, previousHup{};
    counting.sa_handler = [](int) { terminations = terminations + 1; };
    sigemptyset(&counting.sa_mask);
    ASSERT_EQ(sigaction(SIGTERM, &counting, &previousTerm), 0);
    sigaction(SIGHUP, nullptr, &previousHup);
    TreatHangupAsTermination();
    raise(SIGHUP);
    EXPECT_EQ(terminations, 1);
    sigaction(SIGTERM, &previousTerm, nullptr);
    sigaction(SIGHUP, &previousHup, nullptr);
}
#endif

}   // namespace
