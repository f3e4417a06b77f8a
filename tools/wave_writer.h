#pragma once
#include <cstdint>
#include <vector>

constexpr int SampleRate = 22050;

// A RIFF WAVE file: PCM, 22050 Hz, 16-bit, mono, "fmt " before "data".
std::vector<uint8_t> WaveBytes(const std::vector<int16_t>& samples);
