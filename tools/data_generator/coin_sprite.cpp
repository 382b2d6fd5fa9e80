#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/sprite_finish.h"

// A gold coin in the middle of its cell, with a raised rim, a slot mark and
// a glint; 32 x 32, shown twice as large.
Image coin_sprite()
{
    Image coin = make_image(32, 32, Transparent);
    fill_ellipse(coin, 16, 16, 10, 11, Palette::GoldShade);
    fill_ellipse(coin, 15.5, 15.5, 9, 10, Palette::Gold);
    fill_ellipse(coin, 16, 16, 7, 8, Palette::GoldShade);
    fill_ellipse(coin, 15.5, 15.5, 6.2, 7.2, Palette::Gold);

    fill_rect(coin, 15, 11, 2, 10, Palette::GoldShade);
    fill_rect(coin, 14, 11, 1, 10, Palette::GoldLight);

    fill_rect(coin, 10, 9, 1, 3, Palette::GoldLight);
    fill_rect(coin, 11, 8, 2, 1, Palette::GoldLight);
    set_pixel(coin, 10, 8, Palette::White);

    return finished_sprite(coin, 2);
}
