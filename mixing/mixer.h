#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "mixing/midi_stream.h"
#include "mixing/peak_limiter.h"

// The mix of the sound output: a voice per sound effect, panned, and the music
// stream on a synthesiser, mixed into 16-bit stereo at OutputRate. Each effect is
// resampled once, band-limited, when it is filled; the sum passes a peak
// limiter, so a single effect plays at its own level and no sum reaches full scale.

constexpr int OutputRate = 44100;
// Frames per output buffer: about 23 ms of latency.
constexpr int OutputBufferFrames = 1024;
// The longest sound a voice holds; longer ones are refused like a buffer the
// device cannot make.
constexpr uint32_t MaxVoiceFrames = 60 * OutputRate;
// The most voices held at once.
constexpr int MaxVoices = 100;

// Integer PCM samples as a sound file stores them.
struct PcmFormat {
    uint16_t formatTag = 0;   // 1 for integer PCM
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};
constexpr uint16_t PcmFormatTag = 1;

// A pan in hundredths of a decibel, -10000 .. +10000: a negative pan lowers the
// right channel by |pan| / 100 dB, a positive one the left; 0 leaves both at full level.
struct ChannelGains {
    float left, right;
};
ChannelGains PanGains(int pan);

// Makes the synthesiser the music plays on, at `sampleRate`; null when there is none.
using SynthMaker = std::unique_ptr<MidiSynth> (*)(int sampleRate);

class Mixer {
public:
    // `makeSynth` gives the synthesiser when the first music stream opens (none: no music).
    explicit Mixer(SynthMaker makeSynth);
    virtual ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // A silent voice for `size` bytes of samples in `format`: its number, the lowest
    // from 1 that is not held (so voices made in a row are numbered in that order),
    // or 0 when the format is not 8- or 16-bit PCM in one or two channels, the
    // sound is too long, or MaxVoices are held.
    int createVoice(const PcmFormat& format, uint32_t size);
    // Converts `size` bytes of samples in the voice's format into the voice, once.
    bool fillVoice(int voice, const uint8_t* data, uint32_t size);
    // Plays the voice once from its first sample, cutting off what it was playing.
    bool playVoice(int voice);
    bool setVoicePan(int voice, int pan);
    void releaseVoice(int voice);

    // Opens the music stream on the synthesiser (the one `makeSynth` gives unless
    // `useSynth` gave another); null without a synthesiser or while a stream is open.
    MidiStream* openMidiStream(MidiCallback callback);
    void closeMidiStream(MidiStream* stream);
    // Plays the music streams opened from now on on `synth`; false while a stream is open.
    bool useSynth(std::unique_ptr<MidiSynth> synth);

    // Mixes the next `frames` frames into `out`, interleaved left/right. Audio thread.
    void render(int16_t* out, int frames);

private:
    struct Voice {
        bool used = false;
        PcmFormat format;
        uint32_t size = 0;
        std::vector<int16_t> frames;   // interleaved stereo at OutputRate
        size_t position = 0;           // next frame; frames.size() / 2 when idle
        ChannelGains gains{1, 1};
    };
    Voice* findVoice(int voice);

    const SynthMaker makeSynth_;
    std::recursive_mutex lock_;
    std::vector<Voice> voices_;   // voice n is voices_[n - 1]
    std::unique_ptr<MidiSynth> synth_;
    std::unique_ptr<MidiStream> stream_;
    std::vector<float> mix_;
    PeakLimiter limiter_;
};
