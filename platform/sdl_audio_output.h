#pragma once
#include <SDL.h>

#include "platform/audio_output.h"

// The real output: the default SDL audio device in 16-bit stereo at
// OutputRate, fed from SDL's audio thread.
class SdlAudioOutput : public AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;

    // False when there is no audio device; `error` says why.
    bool isOpen() const { return device_ != 0; }
    bool playsSound() const override { return isOpen(); }
    const char* error() const { return error_; }

private:
    static void Fill(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    bool started_ = false;
    const char* error_ = "";
};
