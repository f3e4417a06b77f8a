// The music stream: events on their samples, looping by requeue, reset.
#include <gtest/gtest.h>

#include <deque>

#include "doubles/headless_audio_output.h"
#include "tests/audio_fixtures.h"

namespace {

// File-wide because RecordDone is a plain function with no fixture to reach. SetUp empties the
// list and clears `requeue` before each stream opens.
std::vector<MidiBuffer*> doneBuffers;
bool requeue = false;
MidiStream* openStream = nullptr;

void RecordDone(MidiMessage message, MidiBuffer* buffer) {
    if (message != MidiBufferDone) return;
    doneBuffers.push_back(buffer);
    // Queues from inside the stream's own callback, so the stream has to accept a buffer again
    // while it is still reporting it done.
    if (requeue) openStream->queue(buffer);
}

// A buffer of stream events that owns its bytes.
struct TestBuffer {
    // The header points into this object's own bytes, so a buffer must stay where it was made for
    // as long as a stream may read it.
    explicit TestBuffer(const std::vector<SongEvent>& events) : bytes(StoredEvents(events, true)) {
        header.data = bytes.data();
        header.bufferLength = header.bytesRecorded = static_cast<uint32_t>(bytes.size());
    }
    Bytes bytes;
    MidiBuffer header;
};

class MidiStreamTest : public testing::Test {
protected:
    // Also called by tests that loop over cases, each of which needs a fresh stream. The new
    // synthesiser writes to the same shared log.
    void SetUp() override {
        doneBuffers.clear();
        requeue = false;
        output.useSynth(std::make_unique<RecordingSynth>(log));
        openStream = output.openMidiStream(RecordDone);
        ASSERT_NE(openStream, nullptr);
    }
    void TearDown() override { output.closeMidiStream(openStream); }
    // Renders `frames` frames in uneven pieces, as an audio thread might ask for them.
    void Play(int frames) {
        // Play(1000) asks for 333, 333, 333 and 1 frames, so events fall at odd places within a
        // render.
        for (int piece = 333; frames > 0; frames -= piece) output.capture(std::min(piece, frames));
    }
    // Matches the whole message as the synthesiser got it. Callers mask with 0xFFFFFF because the
    // top byte of a stream event word is not passed on.
    std::vector<uint64_t> FramesOf(uint32_t message) const {
        std::vector<uint64_t> frames;
        for (const RecordingSynth::Heard& heard : log->heard)
            if (heard.message == message) frames.push_back(heard.frame);
        return frames;
    }

    // A buffer of `events` that lives as long as the test, past the stream.
    MidiBuffer* Buffer(const std::vector<SongEvent>& events) { return &buffers.emplace_back(events).header; }

    // A deque, because adding to its end does not move the elements already there, and the stream
    // holds pointers to their headers.
    std::deque<TestBuffer> buffers;
    std::shared_ptr<RecordingSynth::Log> log = std::make_shared<RecordingSynth::Log>();
    // Declared last and so destroyed first, while the buffers and the log it may use still exist.
    HeadlessAudioOutput output;
};

TEST_F(MidiStreamTest, EventsLandOnTheSampleTheirTicksAndTempoGive) {
    // At 44,100 Hz and the default half second per quarter, 96 ticks of 96 are 22,050 frames and
    // 48 more end at 33,075. In the second case 480 ticks at a quarter second give 11,025, then
    // 240 at a full second add 22,050. In the third a tick is 22.05 frames: 7 ticks give 154.35
    // and 20 give 441. Rounding each delta down by itself would give 154 + 286 = 440, one frame
    // early.
    struct Case {
        const char* what;
        uint32_t division;
        std::vector<SongEvent> events;   // the last one a note-off of key 60
        std::vector<uint64_t> noteOnFrames, noteOffFrames;
    };
    const Case cases[] = {
        {"half a second per quarter until a tempo event",
         96,
         {{96, NoteOn(0, 60, 1)}, {48, NoteOff(0, 60)}},
         {22050},
         {33075}},
        {"tempo changes between notes",
         480,
         {{0, Tempo(250000)}, {480, NoteOn(0, 60, 1)}, {0, Tempo(1000000)}, {240, NoteOff(0, 60)}},
         {11025},
         {33075}},
        {"fractions of a frame carry over",
         1000,
         {{7, NoteOn(0, 60, 1)}, {13, NoteOn(0, 60, 1)}, {0, NoteOff(0, 60)}},
         {154, 441},
         {441}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only one stream can be open, so the one from the last round is closed first. The log is
        // emptied in place, as the fixture and the synthesiser share it.
        TearDown();
        *log = RecordingSynth::Log{};
        SetUp();
        MidiBuffer* buffer = Buffer(c.events);
        ASSERT_TRUE(openStream->setTimeDivision(c.division));
        ASSERT_TRUE(openStream->queue(buffer));
        ASSERT_TRUE(openStream->restart());
        // Runs past the latest expected event, at frame 33,075, so that the buffer is also
        // finished and handed back.
        Play(40000);
        EXPECT_EQ(FramesOf(NoteOn(0, 60, 1) & 0xFFFFFF), c.noteOnFrames);
        EXPECT_EQ(FramesOf(NoteOff(0, 60) & 0xFFFFFF), c.noteOffFrames);
        EXPECT_EQ(doneBuffers, std::vector<MidiBuffer*>{buffer});
    }
}

TEST_F(MidiStreamTest, NothingPlaysBeforeRestartAndTheSynthesiserGetsOnlyShortMessages) {
    // Only the first event should be heard. Between it and the cut note-off stand two long events,
    // one holding bytes that look like a note-on and one with a length that is not a multiple of
    // four, then a nop and an event of type 17. Misjudging a length would throw off the reading of
    // everything after it.
    MidiBuffer* buffer = Buffer({{0, NoteOn(2, 70, 80)},
                                 {0, MidiEventLong | MidiEventWord(MidiEventShortMessage, 4), {0x90, 1, 1, 0}},
                                 {0, MidiEventLong | MidiEventWord(9, 6), {1, 2, 3, 4, 5, 6}},
                                 {0, MidiEventWord(MidiEventNop, 0x123456)},
                                 {0, MidiEventWord(17, 0x90)},
                                 {0, NoteOff(2, 70)}});
    buffer->bytesRecorded -= 4;   // the last event is cut short and never read
    ASSERT_TRUE(openStream->queue(buffer));
    EXPECT_FALSE(openStream->queue(buffer)) << "a buffer is queued once";
    EXPECT_FALSE(openStream->setTimeDivision(0));
    // Rendering goes on before restart, but the queued song must not move.
    Play(1000);
    EXPECT_TRUE(log->heard.empty());
    ASSERT_TRUE(openStream->restart());
    Play(1000);
    ASSERT_EQ(log->heard.size(), 1u);
    EXPECT_EQ(log->heard[0].message, NoteOn(2, 70, 80) & 0xFFFFFF);
    // The cut event does not keep the buffer back: it is still reported done, once.
    EXPECT_EQ(doneBuffers.size(), 1u);
}

TEST_F(MidiStreamTest, ASynthesiserNotReadyHoldsTheSongAtItsStartAndIsToldItsProgramsFirst) {
    // The status byte is lowest and the data bytes sit above it: 0xC3 with 41 selects program 41
    // on channel 3, 0xB3 with 0 and 1 sets the bank select controller to 1, and 0xB3 with 7 and
    // 100 sets the volume.
    const uint32_t program = MidiEventWord(MidiEventShortMessage, 0xC3 | 41 << 8);
    const uint32_t bank = MidiEventWord(MidiEventShortMessage, 0xB3 | 0 << 8 | 1 << 16);
    const uint32_t volume = MidiEventWord(MidiEventShortMessage, 0xB3 | 7 << 8 | 100 << 16);
    ASSERT_TRUE(openStream->queue(
        Buffer({{0, bank}, {0, volume}, {0, program}, {10, NoteOn(3, 60, 90)}, {1, NoteOn(3, 64, 90)}})));
    // The long event's bytes look like a program change but are only payload. A note-on with
    // velocity 0 counts as a note-off, so channel 9 contributes its program and no note.
    ASSERT_TRUE(openStream->queue(Buffer({{0, MidiEventLong | MidiEventWord(MidiEventShortMessage, 4), {0xC0, 5, 0, 0}},
                                          {0, NoteOn(9, 36, 0)},
                                          {5, MidiEventWord(MidiEventShortMessage, 0xC9 | 7 << 8)}})));
    // Set before restart, which is where the programs are announced, and after both buffers are
    // queued, so that the announcement covers the whole queue.
    log->ready = false;
    ASSERT_TRUE(openStream->restart());
    EXPECT_EQ(log->prepared,
              (std::vector<uint32_t>{bank & 0xFFFFFF, program & 0xFFFFFF, NoteOn(3, 60, 90) & 0xFFFFFF, 0xC9 | 7 << 8}))
        << "bank selects, program changes and each channel's first sounding note in order, nothing else";
    Play(50000);
    EXPECT_TRUE(log->heard.empty());
    EXPECT_EQ(log->frames, 0u) << "nothing renders before the synthesiser is ready";
    log->ready = true;
    Play(20000);
    // Tick 10 at 96 ticks per half second is 2296.875 frames, taken down to 2296. The 50,000
    // frames asked for while waiting do not count.
    EXPECT_EQ(FramesOf(NoteOn(3, 60, 90) & 0xFFFFFF), std::vector<uint64_t>{2296})
        << "the song starts from its first tick once the synthesiser is ready";
}

TEST_F(MidiStreamTest, ABufferQueuedAgainWhenDoneLoopsWithoutAGap) {
    // 100 ticks at 96 per half second: 22968.75 frames a round.
    MidiBuffer* buffer = Buffer({{0, NoteOn(0, 60, 1)}, {100, NoteOff(0, 60)}});
    requeue = true;
    ASSERT_TRUE(openStream->setTimeDivision(96));
    ASSERT_TRUE(openStream->queue(buffer));
    ASSERT_TRUE(openStream->restart());
    // The fourth round ends at frame 91,875 and this plays 91,886, just enough to hear the fifth
    // start. Rounds begin at multiples of 22,968.75 rounded down, so the fraction must survive
    // each requeue.
    Play(4 * 22969 + 10);
    EXPECT_EQ(FramesOf(NoteOn(0, 60, 1) & 0xFFFFFF), (std::vector<uint64_t>{0, 22968, 45937, 68906, 91875}));
    EXPECT_EQ(doneBuffers.size(), 4u);
    // The note sounds on through every seam.
    for (size_t frame = 0; frame < output.captured().size() / 2; ++frame)
        ASSERT_EQ(output.captured()[frame * 2], 8192) << "frame " << frame;
}

TEST_F(MidiStreamTest, AResetHandsEveryBufferBackInOrderAndLeavesSilence) {
    MidiBuffer* first = Buffer({{0, NoteOn(0, 60, 1)}, {96, NoteOn(0, 62, 1)}});
    MidiBuffer* second = Buffer({{96, NoteOn(0, 64, 1)}});
    MidiBuffer* third = Buffer({{96, NoteOff(0, 64)}});
    for (MidiBuffer* buffer : {first, second, third}) ASSERT_TRUE(openStream->queue(buffer));
    ASSERT_TRUE(openStream->restart());
    // The second note is due at frame 22,050, so after 1000 frames the first buffer is partly
    // played and the other two are untouched. None has been handed back yet.
    Play(1000);
    ASSERT_EQ(log->heard.size(), 1u);
    ASSERT_EQ(output.captured().back(), 8192);
    ASSERT_TRUE(openStream->reset());
    EXPECT_EQ(doneBuffers, (std::vector<MidiBuffer*>{first, second, third}));
    EXPECT_EQ(log->silenced, 1);
    // Drops what was heard before the reset, so that the comparison below covers only the frames
    // after it, two samples each.
    output.clearCapture();
    Play(100000);
    EXPECT_EQ(log->heard.size(), 1u) << "nothing plays after the reset";
    EXPECT_EQ(output.captured(), std::vector<int16_t>(200000, 0));
    // A reset empties the stream but does not close it, so a second one is still refused.
    EXPECT_EQ(output.openMidiStream(RecordDone), nullptr) << "one stream at a time";
    EXPECT_TRUE(openStream->queue(first)) << "handed-back buffers can be queued again";
}

TEST_F(MidiStreamTest, AQueueOfEmptyBuffersLoopingForeverDoesNotHangTheAudio) {
    // With no events the buffer is done as soon as it is reached, and the callback puts it
    // straight back. Working until the queue is empty would not end.
    MidiBuffer* empty = Buffer({});
    requeue = true;
    ASSERT_TRUE(openStream->queue(empty));
    ASSERT_TRUE(openStream->restart());
    Play(OutputBufferFrames);
    EXPECT_GT(doneBuffers.size(), 0u);
    EXPECT_EQ(log->frames, uint64_t{OutputBufferFrames});
}

TEST_F(MidiStreamTest, NotesWithNoTimeBetweenThemAreSentAtABoundedRate) {
    // Looping with no time in it at all, or with a tempo so fast that every
    // delta rounds to nothing: each render sends a bounded number of events
    // and still renders every frame.
    struct Case {
        const char* what;
        std::vector<SongEvent> events;
        size_t tempoEvents;   // sent, not heard
    };
    std::vector<SongEvent> zeroDelay(5000, SongEvent{0, NoteOn(0, 60, 1)});
    // At one microsecond per quarter, a whole quarter lasts only 0.0441 of a frame.
    std::vector<SongEvent> fastTempo{{0, Tempo(1)}};
    for (int i = 0; i < 5000; ++i) fastTempo.push_back({1, NoteOn(0, 60, 1)});
    const Case cases[] = {{"zero-delay notes", zeroDelay, 0}, {"a tempo of one microsecond", fastTempo, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        *log = RecordingSynth::Log{};
        SetUp();
        requeue = true;
        ASSERT_TRUE(openStream->queue(Buffer(c.events)));
        ASSERT_TRUE(openStream->restart());
        for (int render = 1; render <= 3; ++render) {
            // Asks for one output buffer at a time instead of using Play's uneven pieces, so that
            // each call counts as one render.
            output.capture(OutputBufferFrames);
            // The tempo event uses up one place in the first render but does not reach the
            // synthesiser, hence one fewer in every total. This holds only while three renders'
            // worth of events fit in one pass of the buffer, since a second pass would send the
            // tempo again.
            EXPECT_EQ(log->heard.size(), size_t(render * MaxEventsPerRender) - c.tempoEvents)
                << "after render " << render;
            EXPECT_EQ(log->frames, uint64_t(render * OutputBufferFrames));
        }
    }
}

}   // namespace
