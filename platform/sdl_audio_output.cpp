#include "platform/sdl_audio_output.h"

#include "platform/held_back_errors.h"

SdlAudioOutput::SdlAudioOutput() {
    // Without a sound card the game says so in a line of its own (error_).
    const HeldBackErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    started_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = OutputRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = OutputBufferFrames;
    wanted.callback = Fill;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware wants.
    SDL_AudioSpec obtained;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        error_ = SDL_GetError();
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing waits for the audio thread, so nothing renders while the voices go.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* self, Uint8* stream, int length) {
    static_cast<SdlAudioOutput*>(self)->render(reinterpret_cast<int16_t*>(stream), length / 4);
}
