#pragma once

// The name the program's messages on stderr begin with: "zorvex", or
// "zorvex-replay" for the replay tool, which runs the same game.
extern const char* programName;
