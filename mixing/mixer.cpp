#include "mixing/mixer.h"

#include <algorithm>
#include <cmath>

#include "mixing/resampler.h"

namespace {
constexpr int MaxPan = 10000;

// One sample of channel `channel` of frame `frame`, as a 16-bit value.
int16_t SampleAt(const PcmFormat& format, const uint8_t* data, size_t frame, int channel) {
    const uint8_t* sample = data + frame * format.blockAlign + channel * (format.bitsPerSample / 8);
    if (format.bitsPerSample == 8) return static_cast<int16_t>((sample[0] - 128) * 256);
    return static_cast<int16_t>(sample[0] | sample[1] << 8);
}

int16_t ToSample(float value) { return static_cast<int16_t>(std::lround(std::clamp(value, -32768.0f, 32767.0f))); }
}  // namespace

ChannelGains PanGains(int pan) {
    pan = std::clamp(pan, -MaxPan, MaxPan);
    const float attenuated = pan == -MaxPan || pan == MaxPan ? 0.0f : std::pow(10.0f, -std::abs(pan) / 2000.0f);
    if (pan < 0) return {1.0f, attenuated};
    if (pan > 0) return {attenuated, 1.0f};
    return {1.0f, 1.0f};
}

Mixer::Mixer(SynthMaker makeSynth) : makeSynth_(makeSynth) {}
Mixer::~Mixer() = default;

Mixer::Voice* Mixer::findVoice(int voice) {
    if (voice < 1 || voice > static_cast<int>(voices_.size()) || !voices_[voice - 1].used) return nullptr;
    return &voices_[voice - 1];
}

int Mixer::createVoice(const PcmFormat& format, uint32_t size) {
    const bool supported = format.formatTag == PcmFormatTag && (format.channels == 1 || format.channels == 2) &&
                           (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
                           format.samplesPerSecond > 0 &&
                           format.blockAlign == format.channels * format.bitsPerSample / 8;
    if (!supported) return 0;
    const uint64_t frames = uint64_t{size / format.blockAlign} * OutputRate / format.samplesPerSecond;
    if (frames > MaxVoiceFrames) return 0;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& voice) { return !voice.used; });
    if (free == voices_.end()) {
        if (voices_.size() == MaxVoices) return 0;
        free = voices_.insert(free, Voice{});
    }
    free->used = true;
    free->format = format;
    free->size = size;
    return static_cast<int>(free - voices_.begin()) + 1;
}

bool Mixer::fillVoice(int number, const uint8_t* data, uint32_t size) {
    PcmFormat format;
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        const Voice* voice = findVoice(number);
        if (!voice || size > voice->size) return false;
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
    Voice* voice = findVoice(number);
    if (!voice) return false;
    voice->frames = std::move(frames);
    voice->position = outFrames;
    return true;
}

bool Mixer::playVoice(int number) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    Voice* voice = findVoice(number);
    if (!voice) return false;
    voice->position = 0;
    return true;
}

bool Mixer::setVoicePan(int number, int pan) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    Voice* voice = findVoice(number);
    if (!voice) return false;
    voice->gains = PanGains(pan);
    return true;
}

void Mixer::releaseVoice(int number) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (Voice* voice = findVoice(number)) *voice = Voice{};
}

MidiStream* Mixer::openMidiStream(MidiCallback callback) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (stream_) return nullptr;
    if (!synth_ && makeSynth_) synth_ = makeSynth_(OutputRate);
    if (!synth_) return nullptr;
    stream_ = std::make_unique<MidiStream>(lock_, *synth_, OutputRate, callback);
    return stream_.get();
}

void Mixer::closeMidiStream(MidiStream* stream) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (stream && stream == stream_.get()) stream_.reset();
}

bool Mixer::useSynth(std::unique_ptr<MidiSynth> synth) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (stream_) return false;
    synth_ = std::move(synth);
    return true;
}

void Mixer::render(int16_t* out, int frames) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    mix_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    if (stream_) stream_->render(mix_.data(), frames);
    for (auto& sample : mix_) sample *= 32767.0f;   // the synthesiser works at full scale 1.0
    for (Voice& voice : voices_) {
        const size_t length = voice.frames.size() / 2;
        const size_t count = std::min(length - std::min(voice.position, length), static_cast<size_t>(frames));
        const int16_t* from = voice.frames.data() + voice.position * 2;
        for (size_t i = 0; i < count; ++i) {
            mix_[i * 2] += from[i * 2] * voice.gains.left;
            mix_[i * 2 + 1] += from[i * 2 + 1] * voice.gains.right;
        }
        voice.position += count;
    }
    limiter_.process(mix_.data(), frames);
    for (size_t i = 0; i < mix_.size(); ++i) out[i] = ToSample(mix_[i]);
}
