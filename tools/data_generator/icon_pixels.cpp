/*
 * Resizes a square design by enlarging it a whole number of times and averaging blocks of the
 * result, while the black key colour is turned into alpha.
 */
#include "tools/data_generator/icon_pixels.h"

#include <numeric>
#include <stdexcept>

RgbaImage keyed_icon(const Image& design, int size)
{
    if (design.width != design.height)
        throw std::logic_error("the icon design is not square");
    // The least common multiple is the smallest width that both sizes divide. For 32 and 48 it is
    // 96, enlarged by 3 with blocks of 2; for 64 the block is 1 and nothing is averaged.
    const int enlarged = std::lcm(design.width, size);
    const Image large = scaled_up(design, enlarged / design.width);
    const int block = enlarged / size;

    RgbaImage icon;
    icon.width = icon.height = size;
    icon.rgba.reserve(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The colour of the opaque pixels under this one, as much alpha as they cover.
            int red = 0, green = 0, blue = 0, opaque = 0;
            for (int row = y * block; row < (y + 1) * block; ++row)
                for (int column = x * block; column < (x + 1) * block; ++column) {
                    const Rgb colour = pixel_at(large, column, row);
                    // Black background must stay out of the sums, or it would darken the edges.
                    if (colour == Transparent)
                        continue;
                    red += colour.r;
                    green += colour.g;
                    blue += colour.b;
                    ++opaque;
                }
            const int covered = block * block;
            // Adding half the divisor rounds to nearest, and a block without opaque pixels gives 0
            // instead of dividing by zero. With three of four pixels opaque, alpha is (765 + 2) /
            // 4 = 191.
            auto average = [opaque](int sum) { return static_cast<uint8_t>(opaque ? (sum + opaque / 2) / opaque : 0); };
            icon.rgba.insert(icon.rgba.end(), {average(red), average(green), average(blue),
                                               static_cast<uint8_t>((255 * opaque + covered / 2) / covered)});
        }
    return icon;
}
