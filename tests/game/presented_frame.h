#pragma once
// The current GL window's pixels as the X server shows them, which is what
// the player sees (kept apart: X11's headers name a type Screen). The window
// shows the 1024 x 768 frame at a whole scale: each frame pixel is a square
// of scale x scale window pixels, all of one colour.

#include <cstdint>
#include <string>
#include <vector>

// Moves the window wholly onto the screen, where X can read all of it, at
// scale times the frame's size, and handles GLUT's events until it is shown
// there; the first of them also deliver the reshape that sets the projection.
// GLUT may call the reshape for a new size only later.
void show_window_whole(int scale = 1);

// The frame's 1024 x 768 pixels, 3 bytes each, top row first: the first
// window pixel of each square.
std::vector<uint8_t> presented_pixels();
// Writes them as a binary PPM file.
void save_presented_frame(const std::string& path);
// A checksum of them, to tell frames apart without keeping them; a square of
// window pixels that are not all of one colour changes it.
uint64_t presented_frame_checksum();
