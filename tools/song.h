#pragma once
#include "tools/song_events.h"

// The menu song: 64 bars at 128 beats a minute in A minor, in 8-bar phrases
// A A B B A A bridge B; lead, pad, bass, arpeggio and drums, looping seamlessly
// back onto the opening hook.
Song MenuSong();
