#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/sprite_finish.h"
#include "tools/data_generator/shading.h"

// A hulking horned brute: iron helmet, green skin, tusks, a leather tunic
// over a big belly and iron boots; 32 x 56, shown twice as large.
Image brute_sprite()
{
    Image brute = make_image(32, 56, Transparent);
    const Shades olive = {Palette::OliveDark, Palette::Olive, Palette::OliveLight};
    const Shades iron = {Palette::StoneDark, Palette::Stone, Palette::StoneLight};

    // Arms hang beside the body, fists at the belt.
    fill_shaded_rect(brute, 1, 24, 6, 14, olive);
    fill_rect(brute, 1, 33, 6, 3, Palette::LeatherDark);
    fill_shaded_ellipse(brute, 4, 40, 3.6, 3.4, olive);

    // Body: tunic and belly.
    fill_rect(brute, 8, 21, 8, 21, Palette::Leather);
    fill_ellipse(brute, 16, 33, 10, 10, Palette::LeatherDark);
    fill_ellipse(brute, 16, 32.5, 9, 9, Palette::Leather);
    // The tunic is laced up the middle.
    for (int lace = 26; lace < 38; lace += 3)
        set_pixel(brute, 15, lace, Palette::LeatherDark);
    fill_rect(brute, 9, 20, 7, 4, Palette::Olive);
    fill_rect(brute, 12, 24, 4, 2, Palette::Olive);
    fill_rect(brute, 8, 21, 1, 18, Palette::LeatherDark);

    fill_shaded_ellipse(brute, 7, 22, 6, 4.5, iron);

    fill_rect(brute, 7, 39, 9, 3, Palette::LeatherDark);
    fill_rect(brute, 14, 39, 2, 3, Palette::Gold);

    // Legs and iron boots.
    fill_rect(brute, 9, 42, 6, 8, Palette::LeatherDark);
    fill_rect(brute, 9, 42, 2, 7, Palette::Leather);
    fill_shaded_rect(brute, 7, 49, 8, 6, iron);

    // Head: face, brow, eye, tusk and mouth.
    fill_rect(brute, 9, 12, 7, 8, Palette::Olive);
    fill_rect(brute, 10, 19, 6, 1, Palette::OliveDark);
    fill_rect(brute, 10, 13, 6, 1, Palette::OliveDark);
    fill_rect(brute, 11, 14, 3, 2, Palette::Yellow);
    set_pixel(brute, 13, 15, Palette::Night);
    fill_rect(brute, 12, 18, 4, 1, Palette::Night);
    set_pixel(brute, 12, 17, Palette::Cream);

    // Helmet with its horns.
    fill_shaded_ellipse(brute, 16, 9, 8.5, 6.5, iron);
    fill_rect(brute, 7, 11, 9, 2, Palette::StoneDark);
    fill_rect(brute, 4, 3, 2, 4, Palette::Cream);
    fill_rect(brute, 5, 7, 2, 2, Palette::CreamShade);
    fill_rect(brute, 6, 8, 3, 2, Palette::CreamShade);
    set_pixel(brute, 4, 2, Palette::White);

    // The brute faces the player, so only its left half is drawn.
    mirror_left_half(brute);
    return finished_sprite(brute, 2);
}
