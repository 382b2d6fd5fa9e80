#pragma once
// The size the window opens at: the frame's own, or on a screen too small to
// hold that with a window frame around it, the largest size of exactly the
// frame's shape that fits (app/frame_scaling.h scales the frame into it).

struct WindowExtent {
    int width, height;
};

// Room is what the screen offers a window: its work area, without panels,
// where the window manager says, else the whole screen.
WindowExtent fit_window(WindowExtent frame, WindowExtent room);

// fit_window with the room on the default screen of DISPLAY.
WindowExtent opening_window_size(WindowExtent frame);
