/*
 * Compares the two shapes by cross products and shortens only the window side that is too long for
 * the frame.
 */
#include "app/frame_place.h"

#include <cstdint>

FramePlace place_frame(int windowWidth, int windowHeight, int frameWidth, int frameHeight)
{
    FramePlace place{0, 0, windowWidth, windowHeight};
    // 64-bit products: a window may be 16384 pixels wide.
    if (int64_t(windowWidth) * frameHeight > int64_t(windowHeight) * frameWidth)
        place.width = int(int64_t(windowHeight) * frameWidth / frameHeight);
    else
        place.height = int(int64_t(windowWidth) * frameHeight / frameWidth);
    // A 640x480 frame in a 1920x1080 window becomes 1440x1080 at x 240.
    place.x = (windowWidth - place.width) / 2;
    place.y = (windowHeight - place.height) / 2;
    return place;
}
