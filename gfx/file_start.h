#pragma once
// The first bytes of a picture file, read before anything trusts them.

#include <cstdint>
#include <string>
#include <vector>

// At most byteLimit bytes from the start of the file; fewer when it is
// shorter. A file that cannot be opened ends the game with its path.
std::vector<uint8_t> read_file_start(const std::string& path, uint64_t byteLimit);
