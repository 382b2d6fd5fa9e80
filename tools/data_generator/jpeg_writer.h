#pragma once
// Baseline JPEG through libjpeg.

#include "tools/data_generator/image.h"

#include <string>

constexpr int JpegQuality = 90;

void write_jpeg(const std::string& path, const Image& image);
