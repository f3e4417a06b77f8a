#pragma once

// The last stage of the mix: keeps the sum of the effects and the music below
// full scale. Frames whose peak stays under Threshold pass untouched; louder
// ones are bent down along a soft knee that approaches Ceiling, well under
// full scale, and the gain then recovers over about 50 ms rather than at once.
class PeakLimiter {
public:
    // In 16-bit sample units.
    static constexpr float Threshold = 24000.0f;   // -2.7 dB of full scale
    static constexpr float Ceiling = 31000.0f;     // -0.5 dB of full scale

    // Limits `frames` interleaved stereo frames in place.
    void process(float* mix, int frames);
    // As `process` over `frames` silent frames, which pass silent.
    void rest(int frames);

private:
    float gain_ = 1.0f;
};
