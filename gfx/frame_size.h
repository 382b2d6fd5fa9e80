#pragma once
// The frame the projection spans, in its own units: one unit is one pixel of
// the 1024 x 768 window, the origin its lower-left corner.

constexpr float FrameWidth = 1024;
constexpr float FrameHeight = 768;
