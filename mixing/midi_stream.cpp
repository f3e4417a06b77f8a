#include "mixing/midi_stream.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint32_t EventHeaderBytes = 12;   // delta time, stream id, event word
// A queue that finishes this many buffers in one go without any time passing
// holds no time at all (a loop of empty buffers); the rest of the render waits.
constexpr int MaxBuffersWithoutTime = 64;

uint32_t ReadWord(const uint8_t* bytes) {
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}
}   // namespace

MidiStream::MidiStream(std::recursive_mutex& lock, MidiSynth& synth, int sampleRate, MidiCallback callback)
    : lock_(lock), synth_(synth), sampleRate_(static_cast<uint64_t>(sampleRate)), callback_(callback) {
    callback_(MidiStreamOpened, nullptr);
}

MidiStream::~MidiStream() {
    // Closing drops the queue without handing buffers back, so no owner can
    // queue one again while the stream goes away.
    std::lock_guard<std::recursive_mutex> guard(lock_);
    synth_.silence();
    for (MidiBuffer* buffer = head_; buffer; buffer = buffer->next) buffer->flags &= ~MidiBufferQueued;
    callback_(MidiStreamClosed, nullptr);
}

bool MidiStream::setTimeDivision(uint32_t ticksPerQuarter) {
    if (ticksPerQuarter == 0 || ticksPerQuarter > 0x7FFF) return false;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    timeDivision_ = ticksPerQuarter;
    return true;
}

bool MidiStream::queue(MidiBuffer* buffer) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (!buffer || (buffer->flags & MidiBufferQueued) || buffer->bytesRecorded > buffer->bufferLength) return false;
    buffer->flags |= MidiBufferQueued;
    buffer->next = nullptr;
    if (tail_)
        tail_->next = buffer;
    else
        head_ = buffer;
    tail_ = buffer;
    return true;
}

bool MidiStream::restart() {
    std::vector<uint32_t> instrumentMessages;
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        bool noted[16] = {};
        for (const MidiBuffer* buffer = head_; buffer; buffer = buffer->next) {
            uint64_t at = 0;
            while (at + EventHeaderBytes <= buffer->bytesRecorded) {
                const uint32_t word = ReadWord(buffer->data + at + 8);
                at += EventHeaderBytes;
                if (word & MidiEventLong) {
                    at += ((word & 0xFFFFFF) + 3) & ~3u;
                    continue;
                }
                if ((word >> 24 & 0x3F) != MidiEventShortMessage) continue;
                const uint32_t kind = word & 0xF0, channel = word & 0x0F, first = word >> 8 & 0x7F;
                const bool noteOn = kind == 0x90 && (word >> 16 & 0x7F) != 0;
                if (noteOn && noted[channel]) continue;
                if (noteOn || kind == 0xC0 || (kind == 0xB0 && first == 0))
                    instrumentMessages.push_back(word & 0xFFFFFF);
                if (noteOn) noted[channel] = true;
            }
        }
    }
    // Outside the lock: the synthesiser may read from disk, and the audio thread must not wait for it.
    synth_.prepare(instrumentMessages);
    std::lock_guard<std::recursive_mutex> guard(lock_);
    playing_ = true;
    return true;
}

bool MidiStream::reset() {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    synth_.silence();
    playing_ = false;
    MidiBuffer* buffer = head_;
    head_ = tail_ = nullptr;
    cursor_ = 0;
    eventLoaded_ = false;
    tickRemainder_ = 0;
    while (buffer) {
        MidiBuffer* next = buffer->next;
        buffer->flags &= ~MidiBufferQueued;
        buffer->next = nullptr;
        callback_(MidiBufferDone, buffer);
        buffer = next;
    }
    return true;
}

void MidiStream::finishBuffer() {
    MidiBuffer* buffer = head_;
    head_ = buffer->next;
    if (!head_) tail_ = nullptr;
    buffer->next = nullptr;
    buffer->flags &= ~MidiBufferQueued;
    cursor_ = 0;
    callback_(MidiBufferDone, buffer);
}

bool MidiStream::loadNextEvent() {
    const uint32_t end = head_->bytesRecorded;
    if (end < EventHeaderBytes || cursor_ > end - EventHeaderBytes) {
        finishBuffer();
        return false;
    }
    const uint8_t* event = head_->data + cursor_;
    const uint32_t delta = ReadWord(event);
    eventWord_ = ReadWord(event + 8);
    uint64_t next = uint64_t{cursor_} + EventHeaderBytes;
    if (eventWord_ & MidiEventLong) next += ((eventWord_ & 0xFFFFFF) + 3) & ~3u;
    // A long event running past the buffer's end ends the buffer after it.
    cursor_ = static_cast<uint32_t>(std::min<uint64_t>(next, end));
    // Ticks to frames at the tempo in force, the remainder kept for the next event.
    __extension__ typedef unsigned __int128 Wide;   // holds the product of three 32-bit factors and more
    const Wide scaled = static_cast<Wide>(delta) * tempo_ * sampleRate_ + tickRemainder_;
    const uint64_t perFrame = uint64_t{timeDivision_} * 1000000;
    framesToEvent_ = static_cast<uint64_t>(scaled / perFrame);
    tickRemainder_ = static_cast<uint64_t>(scaled % perFrame);
    eventLoaded_ = true;
    return true;
}

void MidiStream::dispatchEvent() {
    eventLoaded_ = false;
    const uint32_t type = eventWord_ >> 24 & 0x3F;
    if (eventWord_ & MidiEventLong) return;   // long events carry nothing the synthesiser plays
    if (type == MidiEventShortMessage)
        synth_.shortMessage(eventWord_ & 0xFFFFFF);
    else if (type == MidiEventTempo && (eventWord_ & 0xFFFFFF) != 0)
        tempo_ = eventWord_ & 0xFFFFFF;
}

void MidiStream::render(float* mix, int frames) {
    if (!synth_.ready()) return;
    int done = 0;
    int buffersWithoutTime = 0;
    int eventsSent = 0;
    while (done < frames) {
        if (!playing_ || !head_ || buffersWithoutTime > MaxBuffersWithoutTime || eventsSent == MaxEventsPerRender) {
            synth_.render(mix + 2 * done, frames - done);
            return;
        }
        if (!eventLoaded_) {
            if (!loadNextEvent()) ++buffersWithoutTime;
            continue;
        }
        const int run = static_cast<int>(std::min<uint64_t>(framesToEvent_, static_cast<uint64_t>(frames - done)));
        if (run > 0) {
            synth_.render(mix + 2 * done, run);
            done += run;
            framesToEvent_ -= static_cast<uint64_t>(run);
            buffersWithoutTime = 0;
        }
        if (framesToEvent_ == 0) {
            dispatchEvent();
            ++eventsSent;
        }
    }
}
