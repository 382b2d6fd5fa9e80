#pragma once
// Reading the generated data back from the build folder, byte by byte.

#include <cstdint>
#include <string>
#include <vector>

using FileBytes = std::vector<uint8_t>;

// The path of a generated file, given relative to the build folder.
std::string built_file(const std::string& relativePath);
FileBytes read_bytes(const std::string& path);

uint16_t u16_le(const FileBytes& bytes, size_t offset);
uint32_t u32_le(const FileBytes& bytes, size_t offset);
std::string four_cc(const FileBytes& bytes, size_t offset);
