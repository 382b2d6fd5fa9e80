#include "app/presenting/frame_place.h"

#include <algorithm>
#include <cstdint>

FramePlace place_frame(int windowWidth, int windowHeight, int frameWidth, int frameHeight)
{
    FramePlace place{0, 0, windowWidth, windowHeight};
    // 64-bit products: a window may be 16384 pixels wide.
    if (int64_t(windowWidth) * frameHeight > int64_t(windowHeight) * frameWidth)
        place.width = int(int64_t(windowHeight) * frameWidth / frameHeight);
    else
        place.height = int(int64_t(windowWidth) * frameHeight / frameWidth);
    place.x = (windowWidth - place.width) / 2;
    place.y = (windowHeight - place.height) / 2;
    return place;
}

namespace {

// The window pixels from..to (exclusive) that show frame pixels from..to
// of a frame side scaled from frameSide to placeSide pixels at placeStart.
void scale_side(int32_t& from, int32_t& to, int placeStart, int placeSide, int frameSide)
{
    int64_t first = int64_t(from) * placeSide / frameSide - 1;
    int64_t last = (int64_t(to) * placeSide + frameSide - 1) / frameSide + 1;
    from = int32_t(placeStart + std::max<int64_t>(first, 0));
    to = int32_t(placeStart + std::min<int64_t>(last, placeSide));
}

}

PixelArea window_pixels_of(const FramePlace& place, const PixelArea& frameArea, int frameWidth, int frameHeight)
{
    PixelArea window = frameArea;
    scale_side(window.left, window.right, place.x, place.width, frameWidth);
    scale_side(window.bottom, window.top, place.y, place.height, frameHeight);
    return window;
}

