#pragma once
// Opaque-keyed RGBA PNG for the desktop icon: pure black becomes fully
// transparent, as the game does with its sprites.

#include "tools/data_generator/image.h"

#include <string>

void write_png_keyed(const std::string& path, const Image& image);
