#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "mixing/midi_stream.h"
#include "mixing/output_format.h"
#include "mixing/peak_limiter.h"

// The mix of the sound output: a voice per sound effect, panned, and the music
// stream on a synthesiser, mixed into 16-bit stereo at OutputRate. Each effect is
// resampled once, band-limited, when it is filled; the sum passes a peak
// limiter, so a single effect plays at its own level and no sum reaches full scale.

// The longest sound a voice holds; longer ones are refused like a buffer the
// device cannot make.
constexpr uint32_t MaxVoiceFrames = 60 * OutputRate;
// How long a voice started again while it sounds takes to fade its old sound:
// 4 ms, short enough to hear as one restart and long enough not to click.
constexpr int RestartFadeFrames = OutputRate * 4 / 1000;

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

    // One sound, held by the mixer from createVoice to releaseVoice; the voice
    // operations refuse null and any voice the mixer does not hold.
    struct Voice;
    // A silent voice for `size` bytes of samples in `format`, or null when the
    // format is not 8- or 16-bit PCM in one or two channels or the sound is too long.
    Voice* createVoice(const PcmFormat& format, uint32_t size);
    // Converts `size` bytes of samples in the voice's format into the voice, once.
    bool fillVoice(Voice* voice, const uint8_t* data, uint32_t size);
    // Plays the voice once from its first sample; what it was still playing is
    // faded out over RestartFadeFrames beside the new start rather than cut.
    bool playVoice(Voice* voice);
    bool setVoicePan(Voice* voice, int pan);
    void releaseVoice(Voice* voice);

    // Opens the music stream on the synthesiser (the one `makeSynth` gives unless
    // `useSynth` gave another); null without a synthesiser or while a stream is open.
    MidiStream* openMidiStream(MidiCallback callback);
    void closeMidiStream(MidiStream* stream);
    // A music stream is open and its synthesiser ready: the song is heard from here on.
    bool musicReady();
    // Plays the music streams opened from now on on `synth`; false while a stream is open.
    bool useSynth(std::unique_ptr<MidiSynth> synth);

    // The player's volumes, 0 to 100 (100, the default, plays everything as the
    // game made it): the music and the effects are scaled before they are summed,
    // so the game's own levels and the limiter stay as they are.
    void setVolumes(int musicVolume, int soundVolume);

    // Mixes the next `frames` frames into `out`, interleaved left/right. Audio thread.
    void render(int16_t* out, int frames);

private:
    // `voice` when it is held, else null; lock held.
    Voice* held(Voice* voice);

    const SynthMaker makeSynth_;
    std::recursive_mutex lock_;
    std::vector<std::unique_ptr<Voice>> voices_;   // in creation order
    std::unique_ptr<MidiSynth> synth_;
    std::unique_ptr<MidiStream> stream_;
    std::vector<float> mix_;
    float musicGain_ = 1, soundGain_ = 1;
    PeakLimiter limiter_;
};
