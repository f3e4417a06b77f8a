#pragma once

// While one lives, what the libraries print on the standard error stream is
// held back: opening the sound device on a machine without a sound card, or
// the video on one without a desktop, makes them print lines of their own
// (ALSA's, Wayland's) before the game says the same in one line of its own.
class HeldBackErrors {
public:
    HeldBackErrors();
    ~HeldBackErrors();
    HeldBackErrors(const HeldBackErrors&) = delete;
    HeldBackErrors& operator=(const HeldBackErrors&) = delete;

private:
    int kept_ = -1;   // the stream's own descriptor while it is held back, where the system has one
};
