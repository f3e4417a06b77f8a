#pragma once
#include <vector>

#include "tools/drawing.h"
#include "tools/image.h"

// The top row of the sprite sheet: ball, arrows, trail, bugs and the six tile
// sets, with set 0 also in the Filled and Interior slots.
void PaintSpriteRow(IndexedPicture& sheet);

// A 12 x 12 tile of set `set` (0..5), Filled or Interior, at (x, y).
void PaintTile(IndexedPicture& picture, int x, int y, int set, bool filled);

// The arrow pointing right, turned by `quarterTurns` clockwise, into a canvas at (x, y)
// with the given size (12 for the sprite).
void PaintArrow(Canvas& canvas, float x, float y, float size, int quarterTurns);

// The arrow's shapes as PaintArrow paints them: the yellow body, lit from the
// upper left along its ramp (ArrowLight), and the dark outline around it.
struct ArrowShapes {
    std::vector<PointF> body, outline;
};
ArrowShapes ArrowShape(float x, float y, float size, int quarterTurns);
constexpr Colour ArrowOutlineColour{36, 12, 0};
// The body's place along the arrow's ramp at (px, py), for an arrow at (x, y) of `size`.
float ArrowLight(float x, float y, float size, float px, float py);

// The ball's dark rim, PaintBall's outer ring, for a ball whose box is `width` wide.
int BallRimWidth(int width);
constexpr float BallRimShade = 0.6f;

// The ball, the same glossy sphere as the sprite, in any box.
void PaintBall(Canvas& canvas, Box box);
