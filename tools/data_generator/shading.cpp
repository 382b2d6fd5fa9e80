/*
 * Builds volume from flat layers painted dark, base, light; the order matters, since each layer
 * covers part of the one before.
 */
#include "tools/data_generator/shading.h"

void fill_shaded_ellipse(Image& image, double centreX, double centreY, double radiusX, double radiusY, Shades shades)
{
    fill_ellipse(image, centreX, centreY, radiusX, radiusY, shades.dark);
    // Leaves 1.9 pixels of shadow at the bottom but only 0.5 at the top.
    fill_ellipse(image, centreX - 0.5, centreY - 0.7, radiusX - 1, radiusY - 1.2, shades.base);
    fill_ellipse(image, centreX - radiusX * 0.35, centreY - radiusY * 0.4, radiusX * 0.3, radiusY * 0.25, shades.light);
}

void fill_shaded_rect(Image& image, int x, int y, int width, int height, Shades shades)
{
    fill_rect(image, x, y, width, height, shades.dark);
    // The last column and row stay dark.
    fill_rect(image, x, y, width - 1, height - 1, shades.base);
    fill_rect(image, x, y, 1, height - 1, shades.light);
}
