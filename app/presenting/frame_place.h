#pragma once
// Where the frame lands in a window of any size: as large as fits, its
// shape kept, centred, on whole pixels.

#include "gfx/frame_damage.h"

struct FramePlace {
    int x, y;          // window pixels from the lower-left corner
    int width, height;
};

FramePlace place_frame(int windowWidth, int windowHeight, int frameWidth, int frameHeight);

// The window pixels that show an area of the frame once it is scaled into
// its place, nearest-filtered: its scaled extent rounded out and a pixel
// more each way, within the place.
PixelArea window_pixels_of(const FramePlace& place, const PixelArea& frameArea, int frameWidth, int frameHeight);
