#pragma once
// The frame the screens draw, WindowSize pixels, shown in a window of any
// size: scaled by the largest factor that fits (app/frame_place.h), its 4:3
// kept with black bars, its pixels kept sharp. In a window of the frame's own size the
// screens draw straight into the window.

// GLUT's reshape callback: the viewport and the projection span the frame,
// whatever the window's size.
void reshape_window(int width, int height);

// Before a frame is drawn: into the window, or into a frame of its own when
// the window is not the frame's size.
void draw_into_frame();
// After it: that frame of its own, scaled into the window between black bars.
void show_frame_in_window();
