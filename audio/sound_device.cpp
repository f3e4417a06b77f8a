/*
 * Hands out slot numbers for the mixer voices it creates, and turns a slot back into its voice to
 * fill, pan or play it, refusing numbers not handed out.
 */
#include "audio/sound_device.h"

#include "platform/audio_output.h"

SoundDevice::SoundDevice(AudioOutput* output) : output_(output) {}

SoundDevice::~SoundDevice() {
    // Slots exist only if the output was ready, so a null output is never touched; the output must
    // outlive this device.
    for (int slot = 1; slot <= bufferCount_; ++slot) output_->releaseVoice(slots_[slot].voice);
}

bool SoundDevice::isReady() const { return output_ != nullptr && output_->playsSound(); }

int SoundDevice::createBuffer(const WaveFile& wave) {
    if (!isReady() || bufferCount_ == MaxSoundBuffers) return 0;
    const WaveFile::Format& format = wave.format();
    Mixer::Voice* const voice = output_->createVoice(
        PcmFormat{format.formatTag, format.channels, format.samplesPerSecond, format.blockAlign, format.bitsPerSample},
        wave.dataSize());
    if (!voice) return 0;
    // Counted only once the voice exists, so a refusal uses up no slot.
    ++bufferCount_;
    slots_[bufferCount_] = Slot{voice, wave.dataSize()};
    return bufferCount_;
}

bool SoundDevice::fillBuffer(const WaveFile& wave, int slot) {
    if (!holds(slot) || wave.dataSize() > slots_[slot].size) return false;
    return output_->fillVoice(slots_[slot].voice, wave.data(), wave.dataSize());
}

bool SoundDevice::play(int slot) { return holds(slot) && output_->playVoice(slots_[slot].voice); }

bool SoundDevice::setPan(int slot, int pan) { return holds(slot) && output_->setVoicePan(slots_[slot].voice, pan); }
