#pragma once
#include "platform/audio_output.h"
#include "platform/dialog_host.h"
#include "platform/window.h"

// The devices a run of the program plays on: the window, the host of its
// dialogs, and the audio output (null: the game is silent).
struct Devices {
    Window* window = nullptr;
    DialogHost* dialogs = nullptr;
    AudioOutput* audio = nullptr;
};

// Makes `devices` the ones the game's floors use (gameWindow, dialogHost,
// audioOutput) for its lifetime, and the ones in use before it again after,
// however the scope is left.
class DevicesInUse {
public:
    explicit DevicesInUse(const Devices& devices);
    ~DevicesInUse();
    DevicesInUse(const DevicesInUse&) = delete;
    DevicesInUse& operator=(const DevicesInUse&) = delete;

private:
    Devices outer_;
};
