#pragma once
// The first frame's JPEG read and decoded on a thread of its own while the
// window opens, so that libjpeg's work is off the path to that frame.

#include "gfx/jpeg_file.h"

#include <string>

// Starts reading the file; one read ahead at a time, later calls do nothing.
void start_reading_jpeg_ahead(const std::string& path);

// When a read of this path was started: waits for it, ends the game as
// read_jpeg_file would have on a fault, and gives the picture. False,
// having done nothing, otherwise.
bool take_jpeg_read_ahead(const std::string& path, JpegPicture& picture);
