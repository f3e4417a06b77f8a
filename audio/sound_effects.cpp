#include "audio/sound_effects.h"

#include "audio/wave_file.h"
#include "core/game_state.h"
#include "platform/audio_output.h"

int effectBuffers[SoundEffectCount] = {};

const char* SoundEffectFileName(SoundEffect effect) {
    static const char* const names[SoundEffectCount] = {
        "zorvex.p03", "zorvex.p04", "zorvex.p05", "zorvex.p06", "zorvex.p07", "zorvex.p08",
        "zorvex.p09", "zorvex.p10", "zorvex.p11", "zorvex.p12", "zorvex.p13",
    };
    return names[effect];
}

bool LoadSoundEffects() {
    DestroySoundDevice();
    if (!audioOutput) return false;
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        effectBuffers[effect] = LoadSoundEffect(SoundEffectFileName(static_cast<SoundEffect>(effect)));
        if (effectBuffers[effect] == 0) return false;
    }
    return true;
}

int LoadSoundEffect(const char* fileName) {
    const WaveFile wave(fileName);
    if (!audioOutput || !wave.isValid()) return 0;
    const WaveFile::Format& format = wave.format();
    const int voice = audioOutput->createVoice(
        PcmFormat{format.formatTag, format.channels, format.samplesPerSecond, format.blockAlign, format.bitsPerSample},
        wave.dataSize());
    if (voice == 0) return 0;
    if (audioOutput->fillVoice(voice, wave.data(), wave.dataSize())) return voice;
    audioOutput->releaseVoice(voice);
    return 0;
}

void PlaySoundEffect(SoundEffect effect, int column) {
    if (!appFlags.soundAvailable || !appFlags.soundOn) return;
    if (!audioOutput || effect < 0 || effect >= SoundEffectCount) return;
    const int voice = effectBuffers[effect];
    audioOutput->setVoicePan(voice, (column - CentreColumn) * PanPerColumn);
    audioOutput->playVoice(voice);
}

void DestroySoundDevice() {
    for (int& voice : effectBuffers) {
        if (voice != 0 && audioOutput) audioOutput->releaseVoice(voice);
        voice = 0;
    }
}
