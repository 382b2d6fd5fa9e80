#pragma once
// Sprites drawn as text: one string per row, one character per pixel, and a
// legend from characters to palette colours. '.' is the transparent background.

#include "tools/data_generator/image.h"

#include <map>
#include <string>
#include <vector>

using Legend = std::map<char, Rgb>;

// Throws std::logic_error when rows differ in length or a character is not in the legend.
Image image_from_grid(const std::vector<std::string>& rows, const Legend& legend);
