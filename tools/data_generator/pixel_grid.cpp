/*
 * Turns rows of text into a picture, one legend lookup per character; the first row sets the width
 * that the others must match, and no rows at all give an image of size 0 x 0.
 */
#include "tools/data_generator/pixel_grid.h"

#include <stdexcept>

Image image_from_grid(const std::vector<std::string>& rows, const Legend& legend)
{
    const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    Image image = make_image(width, static_cast<int>(rows.size()), Transparent);
    for (int y = 0; y < image.height; ++y) {
        if (static_cast<int>(rows[y].size()) != width)
            throw std::logic_error("grid row " + std::to_string(y) + " has the wrong length");
        for (int x = 0; x < width; ++x) {
            const char symbol = rows[y][x];
            // Tested before the lookup, so '.' stays background even if a legend defines it.
            if (symbol == '.')
                continue;
            const auto entry = legend.find(symbol);
            if (entry == legend.end())
                throw std::logic_error(std::string("grid symbol '") + symbol + "' has no colour");
            set_pixel(image, x, y, entry->second);
        }
    }
    return image;
}
