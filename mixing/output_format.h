#pragma once

// The sound output every part of the mix works at: 16-bit stereo at this rate.
constexpr int OutputRate = 44100;
// Frames per output buffer: about 23 ms of latency.
constexpr int OutputBufferFrames = 1024;
