#pragma once
// The size the window opens at: the frame's own times the desktop's scale,
// or on a screen too small to hold that with a window frame around it, the
// largest size of exactly the frame's shape that fits (app/presenting/frame_target.h
// scales the frame into it).

struct WindowExtent {
    int width, height;
};

WindowExtent fit_window(WindowExtent frame, WindowExtent screen);

// fit_window of the frame at that scale on GLUT's screen; glutInit must have run.
WindowExtent opening_window_size(WindowExtent frame, int scale);
