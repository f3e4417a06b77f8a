#pragma once
// Small sound, song and synthesiser fixtures for the audio tests.
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio/music_player.h"
#include "audio/sound_effects.h"
#include "doubles/headless_audio_output.h"
#include "mixing/midi_stream.h"

using Bytes = std::vector<uint8_t>;

inline void PutWord(Bytes& bytes, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(word >> shift));
}
inline void PutHalf(Bytes& bytes, uint16_t half) {
    bytes.push_back(static_cast<uint8_t>(half));
    bytes.push_back(static_cast<uint8_t>(half >> 8));
}
inline void PutTag(Bytes& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(tag[i]));
}

// A chunk whose header states `statedSize` (its body's length unless given).
struct Chunk {
    const char* id;
    Bytes body;
    int64_t statedSize = -1;
};

inline Bytes RiffFile(const char* form, const std::vector<Chunk>& chunks) {
    Bytes body;
    PutTag(body, form);
    for (const Chunk& chunk : chunks) {
        PutTag(body, chunk.id);
        PutWord(body, static_cast<uint32_t>(chunk.statedSize < 0 ? chunk.body.size() : chunk.statedSize));
        body.insert(body.end(), chunk.body.begin(), chunk.body.end());
        if (chunk.body.size() % 2) body.push_back(0);
    }
    Bytes file;
    PutTag(file, "RIFF");
    PutWord(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// The 16-byte "fmt " body of integer PCM.
inline Bytes PcmFormatBody(uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes body;
    const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    PutHalf(body, 1);
    PutHalf(body, channels);
    PutWord(body, rate);
    PutWord(body, rate * block);
    PutHalf(body, block);
    PutHalf(body, bits);
    return body;
}

// 16-bit mono samples, all of one value.
inline Bytes ConstantSamples(int count, int16_t value) {
    Bytes bytes;
    for (int i = 0; i < count; ++i) PutHalf(bytes, static_cast<uint16_t>(value));
    return bytes;
}

inline Bytes WaveFileBytes(const Bytes& samples, uint32_t rate = 22050) {
    return RiffFile("WAVE", {{"fmt ", PcmFormatBody(1, rate, 16)}, {"data", samples}});
}

inline void WriteBytes(const std::string& name, const Bytes& bytes) {
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Effect n as a tenth of a second of the constant level EffectLevel(n), in its own file.
constexpr int EffectSamples = 2205;
constexpr int EffectFrames = EffectSamples * 2;   // at the output rate
inline int16_t EffectLevel(int effect) { return static_cast<int16_t>(1000 * (effect + 1)); }
inline void WriteEffectFiles() {
    for (int effect = 0; effect < SoundEffectCount; ++effect)
        WriteBytes(SoundEffectFileName(static_cast<SoundEffect>(effect)),
                   WaveFileBytes(ConstantSamples(EffectSamples, EffectLevel(effect))));
}

// One stream event: delta ticks, event word and the parameter bytes of a long event.
struct SongEvent {
    uint32_t delta;
    uint32_t word;
    Bytes parameters = {};
};
constexpr uint32_t NoteOn(int channel, int key, int velocity) {
    return MidiEventWord(MidiEventShortMessage, 0x90 | channel | key << 8 | velocity << 16);
}
constexpr uint32_t NoteOff(int channel, int key) {
    return MidiEventWord(MidiEventShortMessage, 0x80 | channel | key << 8);
}
constexpr uint32_t Tempo(uint32_t microsecondsPerQuarter) {
    return MidiEventWord(MidiEventTempo, microsecondsPerQuarter);
}

// The events as a song file stores them, with or without stream ids, parameters padded to 4.
inline Bytes StoredEvents(const std::vector<SongEvent>& events, bool withStreamId) {
    Bytes bytes;
    for (const SongEvent& event : events) {
        PutWord(bytes, event.delta);
        if (withStreamId) PutWord(bytes, 0);
        PutWord(bytes, event.word);
        bytes.insert(bytes.end(), event.parameters.begin(), event.parameters.end());
        while (bytes.size() % 4) bytes.push_back(0);
    }
    return bytes;
}

// A MIDS file holding `buffers` (event bytes as stored) after a "fmt " body of `formatSize` bytes.
inline Bytes MidsFileBytes(uint32_t timeDivision, uint32_t maxBufferBytes, uint32_t flags,
                           const std::vector<Bytes>& buffers, uint32_t formatSize = 12) {
    Bytes format;
    PutWord(format, timeDivision);
    PutWord(format, maxBufferBytes);
    PutWord(format, flags);
    format.resize(formatSize, 0);
    Bytes data;
    PutWord(data, static_cast<uint32_t>(buffers.size()));
    uint32_t tick = 0;
    for (const Bytes& buffer : buffers) {
        PutWord(data, tick++);
        PutWord(data, static_cast<uint32_t>(buffer.size()));
        data.insert(data.end(), buffer.begin(), buffer.end());
    }
    return RiffFile("MIDS", {{"fmt ", format}, {"data", data}});
}

// A synthesiser that notes down every message with the frame it arrived on,
// and sounds a steady level of 0.25 while any note is held.
class RecordingSynth : public MidiSynth {
public:
    struct Heard {
        uint64_t frame;
        uint32_t message;
    };
    struct Log {
        std::vector<Heard> heard;
        uint64_t frames = 0;
        int held = 0;
        int silenced = 0;
        bool ready = true;
        std::vector<uint32_t> prepared;   // every program message handed to prepare
    };
    explicit RecordingSynth(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    void shortMessage(uint32_t message) override {
        log_->heard.push_back({log_->frames, message});
        if ((message & 0xF0) == 0x90 && (message >> 16 & 0x7F)) ++log_->held;
        if ((message & 0xF0) == 0x80 && log_->held > 0) --log_->held;
    }
    void silence() override {
        log_->held = 0;
        ++log_->silenced;
    }
    void render(float* mix, int frames) override {
        for (int i = 0; i < frames * 2; ++i) mix[i] += log_->held ? 0.25f : 0.0f;
        log_->frames += static_cast<uint64_t>(frames);
    }
    bool ready() const override { return log_->ready; }
    void prepare(const std::vector<uint32_t>& messages) override {
        log_->prepared.insert(log_->prepared.end(), messages.begin(), messages.end());
    }

private:
    std::shared_ptr<Log> log_;
};

// Waits for the song to be heard on `output`, its soundfont loaded: false at once
// while no song is loaded (then none is coming), else within five seconds, some
// fifty times what loading a soundfont takes, so a fault fails soon.
inline bool WaitForMusic(HeadlessAudioOutput& output) {
    for (int poll = 0; poll < 500 && musicPlayer && !output.musicReady(); ++poll)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return output.musicReady();
}
