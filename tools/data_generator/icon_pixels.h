#pragma once
// The desktop icon at the sizes a desktop asks for, made from its 32 px
// design: pure black becomes fully transparent, as the game does with its
// sprites. A size that is no multiple of 32 is enlarged by a whole factor
// first and then averaged down (48 px: three times up, two by two down),
// so that no design pixel comes out wider than its neighbours.

#include "tools/data_generator/image.h"

#include <cstdint>
#include <vector>

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;   // width * height * 4 bytes, row after row from the top
};

RgbaImage keyed_icon(const Image& design, int size);
