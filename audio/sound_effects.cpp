/*
 * Loads the effects in order into device slots, keeps the slots in a table, and plays an effect by
 * looking up its slot there. Loading needs audioOutput set beforehand, as the device is built on
 * it. Playing also depends on two application flags, only read here.
 */
#include "audio/sound_effects.h"

#include <cstdio>
#include <string>

#include "core/game_state.h"
#include "platform/audio_output.h"
#include "platform/data_folder.h"
#include "platform/program_name.h"

std::unique_ptr<SoundDevice> soundDevice;
int effectBuffers[SoundEffectCount] = {};

const char* SoundEffectFileName(SoundEffect effect) {
    static const char* const names[SoundEffectCount] = {
        "zorvex.p03", "zorvex.p04", "zorvex.p05", "zorvex.p06", "zorvex.p07", "zorvex.p08",
        "zorvex.p09", "zorvex.p10", "zorvex.p11", "zorvex.p12", "zorvex.p13",
    };
    return names[effect];
}

bool LoadSoundEffects() {
    soundDevice = std::make_unique<SoundDevice>(audioOutput);
    if (!soundDevice->isReady()) return false;
    for (int effect = 0; effect < SoundEffectCount; ++effect) {
        const std::string name = SoundEffectFileName(static_cast<SoundEffect>(effect));
        const char* fault = "";
        effectBuffers[effect] = LoadSoundEffect(DataFilePath(name).c_str(), &fault);
        if (effectBuffers[effect] == 0) {
            // Named as a missing picture is, though the game plays on without it.
            std::fprintf(stderr, "%s: sound file %s %s%s; the game plays without sound effects\n", programName,
                         name.c_str(), *fault ? fault : "cannot be played on the sound device",
                         WhereDataFileWasLookedFor(name).c_str());
            return false;
        }
    }
    return true;
}

int LoadSoundEffect(const char* fileName, const char** fault) {
    const WaveFile wave(fileName);
    // Set before the validity test, so a good file that the device refuses leaves an empty text,
    // which LoadSoundEffects words as a device failure.
    if (fault) *fault = wave.fault();
    if (!wave.isValid()) return 0;
    const int slot = soundDevice->createBuffer(wave);
    if (slot == 0) return 0;
    return soundDevice->fillBuffer(wave, slot) ? slot : 0;
}

void PlaySoundEffect(SoundEffect effect, int column) {
    if (!appFlags.soundAvailable || !appFlags.soundOn) return;
    if (!soundDevice || effect < 0 || effect >= SoundEffectCount) return;
    // Slot 0, an effect without a buffer, is refused by the device, so both calls below then do
    // nothing.
    const int slot = effectBuffers[effect];
    // Ten columns left of the centre give -10 * 120 = -1200, 12 decibels towards the left.
    soundDevice->setPan(slot, (column - CentreColumn) * PanPerColumn);
    soundDevice->play(slot);
}

void DestroySoundDevice() {
    soundDevice.reset();
    // Slot numbers kept from this device could name other buffers on a later one.
    for (int& slot : effectBuffers) slot = 0;
}
