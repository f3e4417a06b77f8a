#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

// The music stream: queued buffers of stream events played by their delta
// times on a synthesiser, each finished buffer reported back.

// One buffer of stream events, as the player hands it to the stream. Each event
// is a delta time in ticks, a stream id (0), an event word and, for a long
// event, its parameter bytes padded to a multiple of 4.
struct MidiBuffer {
    uint8_t* data = nullptr;
    uint32_t bufferLength = 0;    // room at `data`
    uint32_t bytesRecorded = 0;   // event bytes at `data`
    void* user = nullptr;         // the owner's own value
    uint32_t flags = 0;           // MidiBufferQueued while the stream holds it
    MidiBuffer* next = nullptr;   // the stream's queue link
};
constexpr uint32_t MidiBufferQueued = 1;

// Event words: bit 31 marks a long event whose parameter length is the low 24
// bits; bits 24..29 hold the type.
constexpr uint32_t MidiEventLong = 0x80000000u;
constexpr uint32_t MidiEventShortMessage = 0;   // status and two data bytes in bytes 0..2
constexpr uint32_t MidiEventTempo = 1;          // microseconds per quarter note in the low 24 bits
constexpr uint32_t MidiEventNop = 2;
constexpr uint32_t MidiEventWord(uint32_t type, uint32_t parameter) { return type << 24 | (parameter & 0xFFFFFF); }

constexpr uint32_t DefaultTempo = 500000;   // microseconds per quarter note until the first tempo event

// The most events one render sends, far more than any song plays in a buffer's
// time; a song that asks for more (notes with no time between them) plays late
// instead of flooding the synthesiser and stalling the audio thread.
constexpr int MaxEventsPerRender = 256;

enum MidiMessage { MidiStreamOpened, MidiStreamClosed, MidiBufferDone };
// Called with every message of the stream: a finished buffer on the audio
// thread (it may queue the buffer again from there), opening and closing on the
// thread that asked for them.
using MidiCallback = void (*)(MidiMessage message, MidiBuffer* buffer);

// What the stream plays on.
class MidiSynth {
public:
    virtual ~MidiSynth() = default;
    // A channel message: status in byte 0, data in bytes 1 and 2.
    virtual void shortMessage(uint32_t message) = 0;
    // Every note on every channel off at once.
    virtual void silence() = 0;
    // Adds the next `frames` frames of sound, interleaved left/right, to `mix`.
    virtual void render(float* mix, int frames) = 0;
    // False while the synthesiser cannot play yet (its instruments still loading):
    // the stream then holds still, so the song starts from its beginning when it is.
    virtual bool ready() const { return true; }
    // The program changes and bank selects of a stream about to start, and the first
    // note-on of each channel, in order: a synthesiser that reads instruments from
    // disk reads the ones the song sounds now, off the audio thread.
    virtual void prepare(const std::vector<uint32_t>& instrumentMessages) { (void)instrumentMessages; }
};

// What a song plays on: the game's own stream (MidiStream, below) or the
// system's (Windows).
class MusicStream {
public:
    virtual ~MusicStream() = default;
    // Ticks per quarter note; false for 0 or a time division in SMPTE frames.
    virtual bool setTimeDivision(uint32_t ticksPerQuarter) = 0;
    // Appends `buffer` behind every buffer still queued; false when it is queued already.
    virtual bool queue(MidiBuffer* buffer) = 0;
    // Starts (or resumes) playing the queue.
    virtual bool restart() = 0;
    // All notes off, every queued buffer handed back as done, playing stopped.
    virtual bool reset() = 0;
};

class MidiStream : public MusicStream {
public:
    // Opened paused; `lock` guards the stream against the audio thread.
    MidiStream(std::recursive_mutex& lock, MidiSynth& synth, int sampleRate, MidiCallback callback);
    ~MidiStream() override;
    MidiStream(const MidiStream&) = delete;
    MidiStream& operator=(const MidiStream&) = delete;

    bool setTimeDivision(uint32_t ticksPerQuarter) override;
    bool queue(MidiBuffer* buffer) override;
    // Starts (or resumes) playing the queue, once the synthesiser has prepared the
    // instruments its buffers select.
    bool restart() override;
    bool reset() override;

    // Plays the next `frames` frames: the events due in them (at most
    // MaxEventsPerRender), each on its own sample, and the synthesiser's sound
    // added to `mix`. Audio thread, lock held.
    void render(float* mix, int frames);

private:
    bool loadNextEvent();
    void finishBuffer();
    void dispatchEvent();

    std::recursive_mutex& lock_;
    MidiSynth& synth_;
    const uint64_t sampleRate_;
    const MidiCallback callback_;
    uint32_t timeDivision_ = 96;
    uint32_t tempo_ = DefaultTempo;
    bool playing_ = false;
    MidiBuffer* head_ = nullptr;
    MidiBuffer* tail_ = nullptr;
    uint32_t cursor_ = 0;        // next event's offset in the head buffer
    bool eventLoaded_ = false;   // the next event is read and waits for its sample
    uint32_t eventWord_ = 0;
    uint64_t framesToEvent_ = 0;
    uint64_t tickRemainder_ = 0;   // carried so delta times never drift
};
