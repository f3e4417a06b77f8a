#pragma once
#include <cstdint>

#include "platform/window.h"

// Saves the 640 x 480 page, as `palette` shows it, as a PNG named for the date
// and time ("zorvex-2026-12-18-214502.png") in the player's pictures folder, else
// the current directory, through a temporary and a rename, so a failed write
// leaves no part of a picture; says in one line on stderr where it went (as
// a full path), or why not, in the system's words.
void SaveScreenshot(const uint8_t* page, const Rgb* palette);
