#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/shading.h"

namespace {

// One head looking right: skull, snout, ear, eye, teeth and a spiked collar.
void draw_head(Image& dog, double x, double y, Shades fur)
{
    fill_rect(dog, static_cast<int>(x) - 4, static_cast<int>(y) + 3, 6, 6, fur.dark);   // neck
    fill_shaded_ellipse(dog, x, y, 6, 5, fur);
    fill_rect(dog, static_cast<int>(x) + 3, static_cast<int>(y) - 1, 6, 4, fur.base);
    fill_rect(dog, static_cast<int>(x) + 3, static_cast<int>(y) + 2, 6, 2, fur.dark);
    set_pixel(dog, static_cast<int>(x) + 9, static_cast<int>(y) - 1, Palette::Night);   // nose
    set_pixel(dog, static_cast<int>(x) + 5, static_cast<int>(y) + 3, Palette::White);
    set_pixel(dog, static_cast<int>(x) + 7, static_cast<int>(y) + 3, Palette::White);
    fill_rect(dog, static_cast<int>(x) - 3, static_cast<int>(y) - 7, 3, 4, fur.dark);   // ear
    fill_rect(dog, static_cast<int>(x) + 1, static_cast<int>(y) - 3, 2, 2, Palette::Red);
    set_pixel(dog, static_cast<int>(x) + 2, static_cast<int>(y) - 3, Palette::Yellow);
    fill_rect(dog, static_cast<int>(x) - 5, static_cast<int>(y) + 5, 7, 2, Palette::Red);
    for (int stud = -4; stud <= 1; stud += 2)
        set_pixel(dog, static_cast<int>(x) + stud, static_cast<int>(y) + 5, Palette::Steel);
}

void draw_leg(Image& dog, int x, int top, Shades fur)
{
    fill_shaded_rect(dog, x, top, 5, 46 - top, fur);
    fill_rect(dog, x, 44, 6, 2, fur.dark);
    set_pixel(dog, x + 5, 45, Palette::Cream);
}

}

// A three-headed guard dog in side view, heads to the right, dark fur and
// red eyes; 64 x 48, shown twice as large.
Image three_headed_dog_sprite()
{
    Image dog = make_image(64, 48, Transparent);
    const Shades fur = {Palette::FurDark, Palette::Fur, Palette::FurLight};
    const Shades farFur = {Palette::Outline, Palette::FurDark, Palette::Fur};

    draw_leg(dog, 12, 30, farFur);
    draw_leg(dog, 36, 30, farFur);

    // The tail curls up behind.
    fill_rect(dog, 3, 16, 3, 10, Palette::FurDark);
    fill_rect(dog, 5, 23, 5, 3, Palette::FurDark);
    fill_rect(dog, 2, 13, 3, 4, Palette::FurLight);

    fill_shaded_ellipse(dog, 27, 27, 19, 9, fur);
    draw_leg(dog, 17, 31, fur);
    draw_leg(dog, 41, 31, fur);

    draw_head(dog, 44, 10, farFur);
    draw_head(dog, 50, 19, fur);
    draw_head(dog, 40, 23, fur);

    outline_figure(dog, Palette::Outline);
    return scaled_up(dog, 2);
}
