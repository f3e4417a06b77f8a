#pragma once
#include <cstdint>
#include <string>

// One line that pins down the state of play: the records, the movers in use
// and a hash of the grid.
std::string GameDigest(int frame);
// 32-bit FNV-1a of the 1750 cell codes in storage order.
uint32_t GridHash();
