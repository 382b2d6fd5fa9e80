#pragma once
// Small helpers every part of the game uses.

#include <cstdint>
#include <string>

// Writes the text to "ERROR.txt" in the working directory (no line end
// added, the file overwritten), repeats it with a line end on standard
// error, and ends the process with exit status 1.
[[noreturn]] void abort_with_message(const std::string& text);

// True when the file can be opened for reading.
bool file_exists(const std::string& path);

// The number as "%d" writes it.
std::string int_to_text(int32_t number);
