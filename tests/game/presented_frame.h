#pragma once
// The current GL window's pixels as the X server shows them, which is what
// the player sees (kept apart: X11's headers name a type Screen).

#include <cstdint>
#include <string>
#include <vector>

// Moves the window wholly onto the screen, where X can read all of it, and
// handles GLUT's events until it is shown there; the first of them also
// deliver the reshape that sets the projection.
void show_window_whole();

// The window's 1024 x 768 pixels, 3 bytes each, top row first.
std::vector<uint8_t> presented_pixels();
// Writes them as a binary PPM file.
void save_presented_frame(const std::string& path);
// A checksum of them, to tell frames apart without keeping them.
uint64_t presented_frame_checksum();
