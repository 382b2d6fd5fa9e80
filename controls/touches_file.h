#pragma once
// The bytes of the player's touches.txt, read as the game reads its data:
// only a regular file, opened without waiting for a writer, and only up to
// MostTouchesFileBytes, far more than the twelve lines it may hold.

#include <cstddef>
#include <string>

constexpr size_t MostTouchesFileBytes = 16384;

// False when there is no such file. Anything else in its place (a folder, a
// FIFO), a file that cannot be read and a file too large end the start
// with the file's name and the reason.
bool read_touches_file(const char* path, std::string& text);
