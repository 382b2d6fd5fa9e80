#pragma once
// Little- and big-endian integers appended to a byte buffer, and the buffer
// written to a file; the file writers share them.

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

void put_u16_le(Bytes& bytes, uint16_t value);
void put_u32_le(Bytes& bytes, uint32_t value);
void put_u32_be(Bytes& bytes, uint32_t value);
void put_text(Bytes& bytes, const char* text);
// Throws std::runtime_error naming the path when the file can't be written.
void write_file(const std::string& path, const Bytes& bytes);
