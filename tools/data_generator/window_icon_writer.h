#pragma once
// The window's icon as the game carries it: the pictures as the numbers of
// an X _NET_WM_ICON property (width, height, then one ARGB pixel after
// another, top row first), written as a C initialiser list that the game
// includes.

#include "tools/data_generator/icon_pixels.h"

#include <string>
#include <vector>

void write_window_icon(const std::string& path, const std::vector<RgbaImage>& sizes);
