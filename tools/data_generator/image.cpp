/*
 * Keeps a picture as one row-by-row vector and draws on it with plain loops. There is no separate
 * mask: a pixel belongs to the figure when it isn't the Transparent colour, and stamping,
 * outlining and sealing all rely on that. Writing through set_pixel is clipped to the image, while
 * reading through pixel_at is not.
 */
#include "tools/data_generator/image.h"

#include <cstddef>
#include <queue>
#include <utility>

Image make_image(int width, int height, Rgb fill)
{
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * height, fill);
    return image;
}

bool inside(const Image& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width && y < image.height;
}

Rgb pixel_at(const Image& image, int x, int y)
{
    // There is no bounds check here, so callers stay within the image or ask inside() first.
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

void set_pixel(Image& image, int x, int y, Rgb colour)
{
    if (inside(image, x, y))
        image.pixels[static_cast<size_t>(y) * image.width + x] = colour;
}

void fill_rect(Image& image, int x, int y, int width, int height, Rgb colour)
{
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            set_pixel(image, column, row, colour);
}

void fill_ellipse(Image& image, double centreX, double centreY, double radiusX, double radiusY, Rgb colour)
{
    // The loops cover a slightly larger box than the ellipse, since the casts cut off fractions;
    // the test inside decides. Centre 16 with radius 10 fills columns 6 to 25 at its widest.
    for (int y = static_cast<int>(centreY - radiusY) - 1; y <= centreY + radiusY + 1; ++y)
        for (int x = static_cast<int>(centreX - radiusX) - 1; x <= centreX + radiusX + 1; ++x) {
            // Pixel centres, so that a radius of 0.5 fills exactly one pixel.
            const double dx = (x + 0.5 - centreX) / radiusX;
            const double dy = (y + 0.5 - centreY) / radiusY;
            if (dx * dx + dy * dy <= 1.0)
                set_pixel(image, x, y, colour);
        }
}

void stamp(Image& target, const Image& source, int x, int y)
{
    for (int row = 0; row < source.height; ++row)
        for (int column = 0; column < source.width; ++column) {
            const Rgb colour = pixel_at(source, column, row);
            // Pure black in the source lets the target show through, so a part can't be used to
            // erase.
            if (colour != Transparent)
                set_pixel(target, x + column, y + row, colour);
        }
}

void mirror_left_half(Image& image)
{
    // With 64 columns, 0 goes to 63 and 31 to 32. An odd width leaves the middle column as it is.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width / 2; ++x)
            set_pixel(image, image.width - 1 - x, y, pixel_at(image, x, y));
}

void outline_figure(Image& image, Rgb outline)
{
    // Neighbours are looked up in a copy, because fresh outline pixels would otherwise count as
    // figure and the outline would spread across the picture.
    const Image before = image;
    auto is_figure = [&before](int x, int y) {
        return inside(before, x, y) && pixel_at(before, x, y) != Transparent;
    };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!is_figure(x, y) &&
                (is_figure(x - 1, y) || is_figure(x + 1, y) || is_figure(x, y - 1) || is_figure(x, y + 1)))
                set_pixel(image, x, y, outline);
}

void seal_enclosed_background(Image& image, Rgb fill)
{
    // A flood fill from the edges: open marks the transparent pixels reached so far, and pending
    // holds those whose neighbours are still to be visited.
    std::vector<bool> open(image.pixels.size(), false);
    std::queue<std::pair<int, int>> pending;
    auto reach = [&](int x, int y) {
        if (!inside(image, x, y) || pixel_at(image, x, y) != Transparent)
            return;
        const size_t index = static_cast<size_t>(y) * image.width + x;
        if (!open[index]) {
            // Marking on entry to the queue, not on leaving it, lets each pixel in only once.
            open[index] = true;
            pending.push({x, y});
        }
    };
    for (int x = 0; x < image.width; ++x) {
        reach(x, 0);
        reach(x, image.height - 1);
    }
    for (int y = 0; y < image.height; ++y) {
        reach(0, y);
        reach(image.width - 1, y);
    }
    while (!pending.empty()) {
        const auto [x, y] = pending.front();
        pending.pop();
        // Only straight steps count, so background connected to the outside just by a diagonal gap
        // is still enclosed.
        reach(x - 1, y);
        reach(x + 1, y);
        reach(x, y - 1);
        reach(x, y + 1);
    }
    for (size_t index = 0; index < image.pixels.size(); ++index)
        if (image.pixels[index] == Transparent && !open[index])
            image.pixels[index] = fill;
}

Image scaled_up(const Image& image, int factor)
{
    Image result = make_image(image.width * factor, image.height * factor, Transparent);
    // Whole-number division repeats the source pixels: at factor 2, columns 6 and 7 both read
    // column 3.
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x)
            set_pixel(result, x, y, pixel_at(image, x / factor, y / factor));
    return result;
}
