#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/shading.h"

#include <functional>

namespace {

constexpr int Width = 64, Height = 48;

const Shades NearFur = {Palette::FurDark, Palette::Fur, Palette::FurLight};
const Shades FarFur = {Palette::Night, Palette::FurDark, Palette::Fur};

// Each part is outlined on its own before it goes on the picture, so that
// overlapping heads and legs stay apart.
void add_part(Image& dog, const std::function<void(Image&)>& draw)
{
    Image part = make_image(Width, Height, Transparent);
    draw(part);
    outline_figure(part, Palette::Outline);
    stamp(dog, part, 0, 0);
}

// One head looking right, on a neck that reaches back to the shoulders:
// skull, snout, ear, red eye, teeth and a studded collar.
void draw_head(Image& part, int x, int y, Shades fur)
{
    constexpr double ShoulderX = 32, ShoulderY = 26;
    for (double t = 0; t <= 1.0; t += 0.125) {
        const double neckX = ShoulderX + (x - 2 - ShoulderX) * t, neckY = ShoulderY + (y + 2 - ShoulderY) * t;
        fill_ellipse(part, neckX, neckY, 4, 4, t > 0.6 && t < 0.8 ? Palette::Red : fur.base);
    }
    const double studX = ShoulderX + (x - 2 - ShoulderX) * 0.7, studY = ShoulderY + (y + 2 - ShoulderY) * 0.7;
    set_pixel(part, static_cast<int>(studX), static_cast<int>(studY) + 2, Palette::Steel);
    set_pixel(part, static_cast<int>(studX), static_cast<int>(studY) - 2, Palette::Steel);

    fill_shaded_ellipse(part, x, y, 5.5, 4.5, fur);
    fill_rect(part, x + 3, y - 2, 6, 3, fur.base);
    fill_rect(part, x + 3, y + 1, 5, 2, fur.dark);
    fill_rect(part, x + 8, y - 2, 1, 2, Palette::Night);
    set_pixel(part, x + 5, y + 1, Palette::White);
    set_pixel(part, x + 7, y + 1, Palette::White);
    fill_rect(part, x - 4, y - 6, 3, 3, fur.dark);
    fill_rect(part, x - 3, y - 7, 2, 1, fur.dark);
    fill_rect(part, x + 1, y - 2, 2, 2, Palette::Red);
}

void draw_leg(Image& part, int x, int top, Shades fur)
{
    fill_shaded_rect(part, x, top, 5, Height - 2 - top, fur);
    fill_rect(part, x, Height - 4, 7, 2, fur.dark);
    set_pixel(part, x + 6, Height - 3, Palette::Cream);
}

}

// A three-headed guard dog in side view, heads to the right, dark fur and
// red eyes; 64 x 48, shown twice as large.
Image three_headed_dog_sprite()
{
    Image dog = make_image(Width, Height, Transparent);

    add_part(dog, [](Image& part) {
        draw_leg(part, 12, 30, FarFur);
        draw_leg(part, 37, 30, FarFur);
    });
    add_part(dog, [](Image& part) { draw_head(part, 40, 7, FarFur); });
    add_part(dog, [](Image& part) {
        // The tail curls up behind the body.
        fill_rect(part, 3, 15, 3, 10, Palette::FurDark);
        fill_rect(part, 4, 23, 6, 3, Palette::FurDark);
        fill_rect(part, 2, 12, 3, 4, Palette::FurLight);
        fill_shaded_ellipse(part, 27, 27, 19, 9, NearFur);
    });
    add_part(dog, [](Image& part) {
        draw_leg(part, 17, 31, NearFur);
        draw_leg(part, 42, 31, NearFur);
    });
    add_part(dog, [](Image& part) { draw_head(part, 51, 14, NearFur); });
    add_part(dog, [](Image& part) { draw_head(part, 44, 24, NearFur); });
    seal_enclosed_background(dog, Palette::Outline);
    return scaled_up(dog, 2);
}
