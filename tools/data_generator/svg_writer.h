#pragma once
// The icon design as a scalable SVG: each run of one colour in a row is a
// rectangle, drawn with crisp edges so that it stays pixel art at any size.
// Pure black is left out, transparent as in the PNG icons.

#include "tools/data_generator/image.h"

#include <string>

void write_svg_keyed(const std::string& path, const Image& design);
