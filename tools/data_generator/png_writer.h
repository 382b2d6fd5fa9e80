#pragma once
// RGBA PNG for the desktop icons, compressed with zlib at its best level:
// the same pixels always give the same bytes.

#include "tools/data_generator/icon_pixels.h"

#include <string>

void write_png(const std::string& path, const RgbaImage& image);
