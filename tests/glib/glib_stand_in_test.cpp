// The glib stand-in the browser's FluidSynth is built on, here on Linux with
// real threads, so its locks, conditions, thread-private slots and threads
// are seen doing what FluidSynth asks of them.
#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// Each call is checked for both what it returns and what it leaves behind, since callers act on
// the return. The value runs 5, 8, 9, is set to 1, drops to 0 and ends at 2.
TEST(GlibStandIn, AtomicsReturnWhatGlibReturns) {
    gint value = 5;
    EXPECT_EQ(g_atomic_int_add(&value, 3), 5);   // the value before
    EXPECT_EQ(g_atomic_int_get(&value), 8);
    g_atomic_int_inc(&value);
    EXPECT_EQ(value, 9);
    g_atomic_int_set(&value, 1);
    // True because the decrement takes 1 to 0. The 0 left here is what the two exchanges below
    // compare against.
    EXPECT_TRUE(g_atomic_int_dec_and_test(&value));
    // 7 does not match the stored 0, so the exchange fails and must leave the value as it was.
    EXPECT_FALSE(g_atomic_int_compare_and_exchange(&value, 7, 2));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(g_atomic_int_compare_and_exchange(&value, 0, 2));
    EXPECT_EQ(value, 2);
    int first = 0, second = 0;
    gpointer slot = &first;
    // The slot holds &first, so comparing against &second fails. The next line succeeds only if
    // this one wrote nothing.
    EXPECT_FALSE(g_atomic_pointer_compare_and_exchange(&slot, &second, &second));
    EXPECT_TRUE(g_atomic_pointer_compare_and_exchange(&slot, &first, &second));
    EXPECT_EQ(g_atomic_pointer_get(&slot), &second);
}

TEST(GlibStandIn, ARecursiveMutexIsTakenAgainByItsHolder) {
    GRecMutex mutex;
    g_rec_mutex_init(&mutex);
    g_rec_mutex_lock(&mutex);
    g_rec_mutex_lock(&mutex);   // would hang if it were not recursive
    // One unlock for each lock, so that the mutex is free again when it is cleared.
    g_rec_mutex_unlock(&mutex);
    g_rec_mutex_unlock(&mutex);
    g_rec_mutex_clear(&mutex);
}

namespace {
// What the counting thread and the test share: `passed` is read and written under `mutex` while
// both run, and `cond` is signalled after each change.
struct Handoff {
    GMutex mutex;
    GCond cond;
    int passed = 0;
};

// Raises the count and signals under the lock, so a waiter cannot miss the signal between testing
// the count and starting to wait.
gpointer CountToTen(gpointer data) {
    auto* handoff = static_cast<Handoff*>(data);
    for (int i = 0; i < 10; ++i) {
        g_mutex_lock(&handoff->mutex);
        ++handoff->passed;
        g_cond_signal(&handoff->cond);
        g_mutex_unlock(&handoff->mutex);
    }
    // The thread's own record travels back through g_thread_join, where the test compares it with
    // the handle it was given.
    return g_thread_self();
}
}   // namespace

TEST(GlibStandIn, AStartedThreadRunsSignalsAndIsJoinedWithItsResult) {
    Handoff handoff;
    g_mutex_init(&handoff.mutex);
    g_cond_init(&handoff.cond);
    GError* error = nullptr;
    // The handoff lives on this test's stack and its mutex and condition are ready by now, because
    // the new thread may use them at once.
    GThread* thread = g_thread_try_new("counter", CountToTen, &handoff, &error);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(error, nullptr);
    // The thread may have counted to ten before this lock is taken. The loop then sees 10 and does
    // not wait at all; otherwise it sleeps through the signals for 1 to 9.
    g_mutex_lock(&handoff.mutex);
    while (handoff.passed < 10) g_cond_wait(&handoff.cond, &handoff.mutex);
    g_mutex_unlock(&handoff.mutex);
    // Inside, the thread named itself by the record it was started with.
    EXPECT_EQ(g_thread_join(thread), static_cast<gpointer>(thread));
    // The main thread was not started by g_thread_try_new, yet it needs an identity of its own
    // that stays the same from call to call.
    EXPECT_NE(g_thread_self(), static_cast<GThread*>(thread));
    EXPECT_EQ(g_thread_self(), g_thread_self());
    // Cleared only after the join, when no other thread can still hold or signal them.
    g_cond_clear(&handoff.cond);
    g_mutex_clear(&handoff.mutex);
}

namespace {
GPrivate slot;   // zero-filled, as FluidSynth leaves it

gpointer ReadSlot(gpointer) { return g_private_get(&slot); }
}   // namespace

// This thread sets its value before the reader starts, so the null that comes back through the
// join shows that the slot is not shared between threads.
TEST(GlibStandIn, AThreadPrivateSlotHoldsAValueForEachThread) {
    EXPECT_EQ(g_private_get(&slot), nullptr);
    int mine = 1;
    g_private_set(&slot, &mine);
    EXPECT_EQ(g_private_get(&slot), &mine);
    GThread* other = g_thread_try_new("reader", ReadSlot, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(g_thread_join(other), nullptr);
}

TEST(GlibStandIn, ShellWordsSplitAtSpacesAndTabs) {
    struct Case {
        const char* line;
        std::vector<std::string> words;   // none: refused
    };
    const Case cases[] = {
        {"prog.sf2", {"prog.sf2"}},
        {"  set  synth.gain\t0.5 ", {"set", "synth.gain", "0.5"}},
        {"", {}},
        {" \t ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Starts at -1 so that a parse that succeeds without setting the count is noticed.
        gint count = -1;
        gchar** words = nullptr;
        const gboolean parsed = g_shell_parse_argv(c.line, &count, &words, nullptr);
        // An assertion, because the lines below read `words`, which means something only after a
        // successful parse.
        ASSERT_EQ(parsed, !c.words.empty());
        if (!parsed) continue;
        ASSERT_EQ(count, static_cast<gint>(c.words.size()));
        for (gint i = 0; i < count; ++i) EXPECT_EQ(words[i], c.words[i]);
        // The null after the last word is what g_strfreev stops at.
        EXPECT_EQ(words[count], nullptr);
        g_strfreev(words);
    }
}

TEST(GlibStandIn, FileTestsTellFilesFromFoldersAndAbsence) {
    const std::string folder = testing::TempDir() + "glib_stand_in_files";
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/font.sf2";
    // Opening for writing is enough to make the file, and it stays empty.
    std::fclose(std::fopen(file.c_str(), "w"));
    struct Case {
        std::string path;
        bool exists, regular;
    };
    for (const Case& c : {Case{file, true, true}, Case{folder, true, false}, Case{folder + "/none", false, false}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(g_file_test(c.path.c_str(), G_FILE_TEST_EXISTS), c.exists);
        EXPECT_EQ(g_file_test(c.path.c_str(), G_FILE_TEST_IS_REGULAR), c.regular);
    }
    std::filesystem::remove_all(folder);
}

TEST(GlibStandIn, TheMonotonicClockCountsMicrosecondsThroughASleep) {
    const gint64 before = g_get_monotonic_time();
    g_usleep(2000);
    // Only the lower bound is checked, since a sleep may last longer than asked.
    EXPECT_GE(g_get_monotonic_time() - before, 2000);
}

TEST(GlibStandIn, LittleEndianWordsReadAsStored) {
    const unsigned char bytes[4] = {0x78, 0x56, 0x34, 0x12};
    gint32 word;
    gint16 half;
    // Copied rather than cast, which keeps alignment and aliasing rules. The lowest byte comes
    // first: 78 56 34 12 reads as 0x12345678, and its first two bytes as 0x5678.
    std::memcpy(&word, bytes, 4);
    std::memcpy(&half, bytes, 2);
    EXPECT_EQ(GINT32_FROM_LE(word), 0x12345678);
    EXPECT_EQ(GINT16_FROM_LE(half), 0x5678);
}
