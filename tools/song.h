#pragma once
#include "tools/song_events.h"

// The menu song: 64 bars at 128 beats a minute in A minor, in 8-bar phrases
// A A B B A A bridge B; lead with a counter-melody, pad, bass, arpeggio and
// drums spread across the stereo field, turning round in its last bars and
// looping seamlessly back onto the opening hook.
Song MenuSong();
