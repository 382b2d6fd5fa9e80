/*
 * Builds the whole SVG as one string, scanning each row from left to right and merging equal
 * neighbours into one rectangle, then writes it out in a single step.
 */
#include "tools/data_generator/svg_writer.h"

#include "tools/data_generator/byte_output.h"

#include <cstdio>

namespace {

std::string hex_colour(Rgb colour)
{
    // Room for '#', six digits and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

}

void write_svg_keyed(const std::string& path, const Image& design)
{
    const std::string width = std::to_string(design.width), height = std::to_string(design.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
                      "\" viewBox=\"0 0 " + width + " " + height + "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < design.height; ++y)
        for (int x = 0; x < design.width;) {
            const Rgb colour = pixel_at(design, x, y);
            // Starts at 1, so x always moves on. A row of three red, two transparent and one red
            // pixel gives two rectangles: x 0 with width 3, and x 5 with width 1.
            int run = 1;
            while (x + run < design.width && pixel_at(design, x + run, y) == colour)
                ++run;
            if (colour != Transparent)
                svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                       std::to_string(run) + "\" height=\"1\" fill=\"" + hex_colour(colour) + "\"/>\n";
            x += run;
        }
    svg += "</svg>\n";

    Bytes bytes;
    put_text(bytes, svg.c_str());
    write_file(path, bytes);
}
