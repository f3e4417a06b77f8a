#pragma once
#include <string>
#include <vector>

#include "tools/image.h"

struct NamedScreen {
    std::string name;
    IndexedPicture picture;
};

// Game screens composed from the sprite sheet as the game composes them (tiles,
// level picture, movers, status line, each message board), and a menu screen.
std::vector<NamedScreen> ScreenPreviews(const IndexedPicture& menu, const IndexedPicture& sheet,
                                        const std::vector<IndexedPicture>& levels);
