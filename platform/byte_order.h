#pragma once
// Integers as file headers store them (pictures, sounds), read from their
// bytes whatever the machine's own byte order.

#include <cstdint>

inline uint16_t little_endian_u16(const uint8_t* bytes)
{
    return uint16_t(bytes[0] | bytes[1] << 8);
}

inline uint32_t little_endian_u32(const uint8_t* bytes)
{
    return uint32_t(little_endian_u16(bytes)) | uint32_t(little_endian_u16(bytes + 2)) << 16;
}

inline uint16_t big_endian_u16(const uint8_t* bytes)
{
    return uint16_t(bytes[0] << 8 | bytes[1]);
}

inline uint32_t big_endian_u32(const uint8_t* bytes)
{
    return uint32_t(big_endian_u16(bytes)) << 16 | big_endian_u16(bytes + 2);
}
