#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/sprite_finish.h"

#include <utility>

// A red stick with two paper bands and a lit, curling fuse; 16 x 32, shown
// twice as large.
Image dynamite_sprite()
{
    Image stick = make_image(16, 32, Transparent);

    // The body, rounded at both ends, lit from the left.
    fill_rect(stick, 3, 10, 10, 20, Palette::Red);
    fill_rect(stick, 4, 9, 8, 22, Palette::Red);
    fill_rect(stick, 4, 10, 2, 20, Palette::RedLight);
    fill_rect(stick, 11, 10, 2, 20, Palette::RedDark);
    fill_rect(stick, 10, 9, 2, 22, Palette::RedDark);
    fill_rect(stick, 5, 9, 6, 1, Palette::RedLight);

    for (int bandTop : {12, 25}) {
        fill_rect(stick, 3, bandTop, 10, 2, Palette::Cream);
        fill_rect(stick, 10, bandTop, 3, 2, Palette::CreamShade);
    }
    // A little warning mark between the bands.
    fill_rect(stick, 7, 17, 2, 4, Palette::Yellow);
    fill_rect(stick, 7, 22, 2, 1, Palette::Yellow);

    // The fuse curls up from the top of the stick to the spark.
    for (auto [x, y] : {std::pair{8, 8}, {8, 7}, {9, 6}, {9, 5}, {10, 4}})
        set_pixel(stick, x, y, Palette::LeatherDark);

    fill_rect(stick, 10, 2, 3, 3, Palette::Orange);
    set_pixel(stick, 11, 3, Palette::White);
    for (auto [x, y] : {std::pair{11, 1}, {13, 3}, {9, 3}, {11, 5}, {13, 1}})
        set_pixel(stick, x, y, Palette::Yellow);

    return finished_sprite(stick, 2);
}
