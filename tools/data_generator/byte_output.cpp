/*
 * Integers are split by shifting and masking, so the bytes come out in the named order whatever
 * the machine's own byte order is.
 */
#include "tools/data_generator/byte_output.h"

#include <fstream>
#include <stdexcept>

void put_u16_le(Bytes& bytes, uint16_t value)
{
    bytes.push_back(value & 0xFF);
    bytes.push_back(value >> 8);
}

void put_u32_le(Bytes& bytes, uint32_t value)
{
    // The low half goes first: 0x12345678 is appended as 78 56 34 12.
    put_u16_le(bytes, value & 0xFFFF);
    put_u16_le(bytes, value >> 16);
}

void put_u32_be(Bytes& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back((value >> shift) & 0xFF);
}

void put_text(Bytes& bytes, const char* text)
{
    for (; *text; ++text)
        bytes.push_back(static_cast<uint8_t>(*text));
}

void write_file(const std::string& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in its failed state through the write, so this check catches
    // it too.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}
