#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/sprite_finish.h"
#include "tools/data_generator/shading.h"

#include <tuple>

// A giant mushroom: a wide red cap with white spots over a pale stem with
// two small eyes; 32 x 32, shown twice as large.
Image giant_mushroom_sprite()
{
    Image mushroom = make_image(32, 32, Transparent);

    fill_shaded_rect(mushroom, 10, 16, 12, 14, {Palette::CreamShade, Palette::Cream, Palette::White});
    fill_rect(mushroom, 9, 18, 14, 10, Palette::Cream);
    fill_rect(mushroom, 20, 18, 3, 10, Palette::CreamShade);
    fill_rect(mushroom, 13, 20, 2, 3, Palette::Night);
    fill_rect(mushroom, 18, 20, 2, 3, Palette::Night);

    // The cap: a dome whose flat underside rests on the stem.
    Image cap = make_image(32, 32, Transparent);
    fill_shaded_ellipse(cap, 16, 13, 15, 12, {Palette::RedDark, Palette::Red, Palette::RedLight});
    fill_rect(cap, 0, 17, 32, 15, Transparent);
    fill_rect(cap, 3, 16, 26, 1, Palette::RedDark);
    for (auto [x, y, r] : {std::tuple{9.0, 9.0, 2.6}, {17.0, 5.5, 2.2}, {23.5, 10.5, 2.8}, {4.5, 14.0, 1.6},
                           {15.0, 13.0, 1.8}, {27.5, 14.5, 1.4}})
        fill_ellipse(cap, x, y, r, r, Palette::White);
    stamp(mushroom, cap, 0, 0);

    return finished_sprite(mushroom, 2);
}
