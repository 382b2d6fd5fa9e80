#pragma once
// 24-bit uncompressed BMP, bottom-up, pixel data right after the 54-byte
// headers: the one layout the game's reader takes.

#include "tools/data_generator/image.h"

#include <string>

void write_bmp(const std::string& path, const Image& image);
