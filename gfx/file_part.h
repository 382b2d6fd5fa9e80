#pragma once
// Bytes of a picture file, read only as far as its header says they are needed.

#include <cstdint>
#include <string>
#include <vector>

// At most byteLimit bytes from byte offset on (platform/file_bytes.h). A
// file that cannot be opened or read ends the game with its path.
std::vector<uint8_t> read_file_part(const std::string& path, uint64_t offset, uint64_t byteLimit);
