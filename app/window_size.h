#pragma once
// The frame's size, fixed when the window is made (app/window.h): what the
// presenting reads to fit the frame to the window at any size.

#include <cstdint>

struct WindowSizeRecord {
    int32_t width;  // the frame the projection spans, fixed at creation
    int32_t height;
};

extern WindowSizeRecord WindowSize;
