/*
 * Loads generated files whole and picks little-endian numbers and four-character tags out of them
 * by byte offset.
 */
#include "tests/data/data_files.h"

#include <fstream>
#include <iterator>

std::string built_file(const std::string& relativePath)
{
    return std::string(TARMIGO_BUILD_DIR) + "/" + relativePath;
}

// A file that cannot be opened gives an empty vector.
FileBytes read_bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return FileBytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

uint16_t u16_le(const FileBytes& bytes, size_t offset)
{
    // at() throws past the end, so a short file cannot yield a number.
    return static_cast<uint16_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

uint32_t u32_le(const FileBytes& bytes, size_t offset)
{
    return u16_le(bytes, offset) | static_cast<uint32_t>(u16_le(bytes, offset + 2)) << 16;
}

std::string four_cc(const FileBytes& bytes, size_t offset)
{
    return std::string(bytes.begin() + offset, bytes.begin() + offset + 4);
}
