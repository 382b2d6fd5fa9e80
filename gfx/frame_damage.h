#pragma once
// The parts of the frame whose pixels may differ from the frame drawn last:
// a few rectangles of whole pixels, or the whole frame. Redrawing only them
// keeps the software rasteriser off the pixels that did not change.

#include <cstdint>

// The pixels left <= x < right and bottom <= y < top, the origin the frame's lower-left corner.
struct PixelArea {
    int32_t left = 0, bottom = 0, right = 0, top = 0;
};

// Past this many separate areas the whole frame is drawn again.
constexpr int MostDamagedAreas = 8;

struct FrameDamage {
    bool whole = false;                 // every pixel, whatever the areas say
    int count = 0;                      // areas in use, none overlapping another
    PixelArea areas[MostDamagedAreas];
};

constexpr FrameDamage WholeFrame{true, 0, {}};

// The pixels an area of frame units may touch: its rounded-out extent and a
// pixel more each way, within the frame.
PixelArea pixels_around(float left, float bottom, float right, float top);
// Adds an area to the damage, merged with every area it overlaps or touches.
void add_damage(FrameDamage& damage, PixelArea area);
// Whether no pixel at all needs drawing again.
bool no_damage(const FrameDamage& damage);
