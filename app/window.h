#pragma once
// The game's one window: created once with the display and reshape callbacks
// (app/presenting/frame_target.h shows the frame in it at any size).

#include "app/window_size.h"

#include <string>

// Also hands GLUT display_frame (app/frame_loop.h) as the display callback.
void create_window(WindowSizeRecord& size, int width, int height, const std::string& title);

// GLUT's reshape callback: the frame fitted to the window's new size
// (app/presenting/frame_target.h), which then gets the next frame whole.
void reshape_window(int width, int height);
