#pragma once
// Bytes of a data file, read only as far as asked: a file's size is a claim
// too (a sparse file, /proc/self/pagemap), so no reader takes a whole file.

#include <cstdint>
#include <vector>

// Replaces bytes by at most byteLimit bytes of the file from byte offset on:
// fewer when it is shorter, none when it ends before the offset. False when
// the file cannot be opened or read.
bool read_file_bytes(const char* path, uint64_t offset, uint64_t byteLimit, std::vector<uint8_t>& bytes);
