#pragma once

// The one way out when the game cannot go on: the reason on stderr (none when
// it has been said already), the program's shutdown in its usual order (the high scores saved, the music
// stopped, the devices released), then exit status 1.
[[noreturn]] void ExitFatally(const char* reason);

// What ExitFatally runs before it exits; the shell sets it while the program
// runs, and it is run at most once.
using FatalShutdown = void (*)();
extern FatalShutdown fatalShutdown;
