#pragma once
// Pixel-art volume: a body in its shadow colour, lit from the upper left.

#include "tools/data_generator/image.h"

struct Shades {
    Rgb dark;
    Rgb base;
    Rgb light;
};

void fill_shaded_ellipse(Image& image, double centreX, double centreY, double radiusX, double radiusY, Shades shades);
void fill_shaded_rect(Image& image, int x, int y, int width, int height, Shades shades);
