#pragma once
// Where the frame lands in a window of any size: as large as fits, its
// shape kept, centred, on whole pixels.

struct FramePlace {
    int x, y;          // window pixels from the lower-left corner
    int width, height;
};

FramePlace place_frame(int windowWidth, int windowHeight, int frameWidth, int frameHeight);
