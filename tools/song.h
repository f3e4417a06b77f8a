#pragma once
#include "tools/song_events.h"

// The menu song: 64 bars at 128 beats a minute in A minor (intro, A, B, A,
// bridge), lead, pad, bass, arpeggio and drums, looping seamlessly.
Song MenuSong();
