/*
 * Sound effects go through createVoice, fillVoice and playVoice in that order, and render then
 * adds every sounding voice to the music block, limits the sum and rounds it to 16 bits. Playing
 * only moves a voice's positions; render does the copying and advances them. One recursive lock
 * guards voices, stream, synthesiser, gains and limiter, and the music stream shares it, so its
 * calls may nest inside the mixer's. Voice pointers held by callers are looked up again on use,
 * since a voice may have been released meanwhile.
 */
#include "mixing/mixer.h"

#include <algorithm>
#include <cmath>

#include "mixing/resampler.h"

namespace {
constexpr int MaxPan = 10000;

// One sample of channel `channel` of frame `frame`, as a 16-bit value.
int16_t SampleAt(const PcmFormat& format, const uint8_t* data, size_t frame, int channel) {
    // In 16-bit stereo blockAlign is 4, so channel 1 of frame 3 starts at byte 3 * 4 + 1 * 2 = 14.
    const uint8_t* sample = data + frame * format.blockAlign + channel * (format.bitsPerSample / 8);
    // 8-bit PCM is unsigned with silence at 128: 0 becomes -32768 and 255 becomes 32512.
    if (format.bitsPerSample == 8) return static_cast<int16_t>((sample[0] - 128) * 256);
    // The low byte comes first; the cast brings the sign back, so bytes FF FF give 65535 and then
    // -1.
    return static_cast<int16_t>(sample[0] | sample[1] << 8);
}

// Clamped before rounding, because a value past the 16-bit range would wrap to the opposite sign
// in the cast.
int16_t ToSample(float value) { return static_cast<int16_t>(std::lround(std::clamp(value, -32768.0f, 32767.0f))); }
}   // namespace

ChannelGains PanGains(int pan) {
    pan = std::clamp(pan, -MaxPan, MaxPan);
    // A pan of -600 is 6 dB down, 10^(-600/2000) = about 0.5 on the right. The two extremes give
    // exact silence instead of the formula's 0.00001.
    const float attenuated = pan == -MaxPan || pan == MaxPan ? 0.0f : std::pow(10.0f, -std::abs(pan) / 2000.0f);
    if (pan < 0) return {1.0f, attenuated};
    if (pan > 0) return {attenuated, 1.0f};
    return {1.0f, 1.0f};
}

Mixer::Mixer(SynthMaker makeSynth) : makeSynth_(makeSynth) {}
// Members are destroyed in reverse order of declaration, so stream_ goes while synth_ and lock_,
// which its destructor uses, still exist.
Mixer::~Mixer() = default;

// The playing sound and the fading one read the same frames at two positions. Until it is filled a
// voice has length 0, so playing it gives silence.
struct Mixer::Voice {
    PcmFormat format;
    uint32_t size = 0;
    std::vector<int16_t> frames;   // interleaved stereo at OutputRate
    size_t position = 0;           // next frame; frames.size() / 2 when idle
    ChannelGains gains{1, 1};
    // The sound a restart interrupted, fading out: its next frame and the frames
    // of fade left (0: nothing fading).
    size_t fadingPosition = 0;
    int fadeLeft = 0;
    size_t length() const { return frames.size() / 2; }
    bool sounding() const { return position < length() || fadeLeft > 0; }
};

// Compares addresses without following the pointer, so one already released can be passed in.
Mixer::Voice* Mixer::held(Voice* voice) {
    const auto found = std::find_if(voices_.begin(), voices_.end(),
                                    [voice](const std::unique_ptr<Voice>& each) { return each.get() == voice; });
    return voice && found != voices_.end() ? voice : nullptr;
}

Mixer::Voice* Mixer::createVoice(const PcmFormat& format, uint32_t size) {
    const bool supported = format.formatTag == PcmFormatTag && (format.channels == 1 || format.channels == 2) &&
                           (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.samplesPerSecond > 0 &&
                           format.blockAlign == format.channels * format.bitsPerSample / 8;
    if (!supported) return nullptr;
    // Only reached once blockAlign and the rate are known not to be 0. The product needs 64 bits,
    // as 97392 input frames times 44100 already exceed 32.
    const uint64_t frames = uint64_t{size / format.blockAlign} * OutputRate / format.samplesPerSecond;
    if (frames > MaxVoiceFrames) return nullptr;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // The vector holds pointers, so the returned address stays valid when it grows.
    Voice* const voice = voices_.emplace_back(std::make_unique<Voice>()).get();
    voice->format = format;
    voice->size = size;
    return voice;
}

bool Mixer::fillVoice(Voice* filled, const uint8_t* data, uint32_t size) {
    PcmFormat format;
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        const Voice* voice = held(filled);
        if (!voice || size > voice->size) return false;
        // Copied because the voice may be released once the lock is dropped.
        format = voice->format;
    }
    // Band-limited to the output rate, channel by channel, away from the lock
    // the audio thread mixes under; mono is spread to both channels.
    const size_t inFrames = size / format.blockAlign;
    std::vector<float> sides[2];
    for (int side = 0; side < format.channels; ++side) {
        std::vector<float> channel(inFrames);
        for (size_t frame = 0; frame < inFrames; ++frame) channel[frame] = SampleAt(format, data, frame, side);
        sides[side] = Resample(channel, format.samplesPerSecond, OutputRate);
    }
    const std::vector<float>& right = format.channels == 2 ? sides[1] : sides[0];
    const size_t outFrames = sides[0].size();
    std::vector<int16_t> frames(outFrames * 2);
    for (size_t out = 0; out < outFrames; ++out) {
        frames[out * 2] = ToSample(sides[0][out]);
        frames[out * 2 + 1] = ToSample(right[out]);
    }
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // Looked up again: the voice may have been released during the conversion, and the result is
    // then dropped.
    Voice* voice = held(filled);
    if (!voice) return false;
    voice->frames = std::move(frames);
    // Starting at the end leaves the voice idle until playVoice; the fade is cleared because its
    // position belonged to the old frames.
    voice->position = outFrames;
    voice->fadeLeft = 0;
    return true;
}

bool Mixer::playVoice(Voice* voice) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (!held(voice)) return false;
    // A voice that has played out has nothing to fade. A restart during a fade replaces that fade
    // with the sound just interrupted.
    if (voice->position < voice->length()) {
        voice->fadingPosition = voice->position;
        voice->fadeLeft = RestartFadeFrames;
    }
    voice->position = 0;
    return true;
}

bool Mixer::setVoicePan(Voice* voice, int pan) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (!held(voice)) return false;
    voice->gains = PanGains(pan);
    return true;
}

void Mixer::releaseVoice(Voice* voice) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    std::erase_if(voices_, [voice](const std::unique_ptr<Voice>& each) { return each.get() == voice; });
}

MidiStream* Mixer::openMidiStream(MidiCallback callback) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (stream_) return nullptr;
    // The synthesiser outlives the stream and is reused by the next one; if none could be made,
    // the next opening tries again.
    if (!synth_ && makeSynth_) synth_ = makeSynth_(OutputRate);
    if (!synth_) return nullptr;
    stream_ = std::make_unique<MidiStream>(lock_, *synth_, OutputRate, callback);
    return stream_.get();
}

void Mixer::closeMidiStream(MidiStream* stream) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (stream && stream == stream_.get()) stream_.reset();
}

bool Mixer::musicReady() {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return stream_ && synth_->ready();
}

bool Mixer::useSynth(std::unique_ptr<MidiSynth> synth) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // An open stream holds a reference to the synthesiser, so it must not be replaced under it.
    if (stream_) return false;
    synth_ = std::move(synth);
    return true;
}

void Mixer::setVolumes(int musicVolume, int soundVolume) {
    // A square law: each step sounds about as large as the last (50 is -12 dB).
    auto gain = [](int volume) {
        const float share = static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f;
        return share * share;
    };
    std::lock_guard<std::recursive_mutex> guard(lock_);
    musicGain_ = gain(musicVolume);
    soundGain_ = gain(soundVolume);
}

void Mixer::render(int16_t* out, int frames) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // An open stream counts as sounding even when paused, as its synthesiser is still rendered.
    const bool sounding = stream_ || std::any_of(voices_.begin(), voices_.end(),
                                                 [](const std::unique_ptr<Voice>& voice) { return voice->sounding(); });
    if (!sounding) {   // most of a game: silence, with nothing to mix
        std::fill_n(out, static_cast<size_t>(frames) * 2, int16_t{0});
        // The limiter's gain keeps recovering through silence, as if it had processed these
        // frames.
        limiter_.rest(frames);
        return;
    }
    mix_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    if (stream_) stream_->render(mix_.data(), frames);
    const float musicScale = 32767.0f * musicGain_;   // the synthesiser works at full scale 1.0
    // Done before any voice is added, so it scales the music alone; voice samples are already in
    // 16-bit units.
    for (auto& sample : mix_) sample *= musicScale;
    for (const std::unique_ptr<Voice>& voice : voices_) {
        const size_t length = voice->length();
        const float left = voice->gains.left * soundGain_, right = voice->gains.right * soundGain_;
        if (voice->fadeLeft > 0) {
            // The interrupted sound, its gain falling in a straight line to silence.
            const size_t count = std::min({length - std::min(voice->fadingPosition, length),
                                           static_cast<size_t>(voice->fadeLeft), static_cast<size_t>(frames)});
            const int16_t* from = voice->frames.data() + voice->fadingPosition * 2;
            for (size_t i = 0; i < count; ++i) {
                // With 176 fade frames the gain runs from 176/177 down to 1/177, so neither end
                // jumps.
                const float fade = static_cast<float>(voice->fadeLeft - static_cast<int>(i)) /
                                   static_cast<float>(RestartFadeFrames + 1);
                mix_[i * 2] += from[i * 2] * left * fade;
                mix_[i * 2 + 1] += from[i * 2 + 1] * right * fade;
            }
            voice->fadingPosition += count;
            // A count short of the block means the fade or the sound ended. Otherwise the rest
            // carries over: in blocks of 100 frames, 176 leaves 76, then 0.
            voice->fadeLeft = count < static_cast<size_t>(frames) ? 0 : voice->fadeLeft - static_cast<int>(count);
        }
        // The inner min keeps the unsigned subtraction from wrapping; an idle voice gets a count
        // of 0.
        const size_t count = std::min(length - std::min(voice->position, length), static_cast<size_t>(frames));
        const int16_t* from = voice->frames.data() + voice->position * 2;
        for (size_t i = 0; i < count; ++i) {
            mix_[i * 2] += from[i * 2] * left;
            mix_[i * 2 + 1] += from[i * 2 + 1] * right;
        }
        voice->position += count;
    }
    limiter_.process(mix_.data(), frames);
    for (size_t i = 0; i < mix_.size(); ++i) out[i] = ToSample(mix_[i]);
}
