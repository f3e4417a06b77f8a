#pragma once

// The page the game draws on: 640 x 480 palette indexes, row after row.
constexpr int PageWidth = 640;
constexpr int PageHeight = 480;

// A rectangle of the page, in page pixels.
struct PageArea {
    int x, y, width, height;
};
