#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/shading.h"

#include <functional>

namespace {

constexpr int Width = 64, Height = 48;

const Shades Fur = {Palette::FurDark, Palette::Fur, Palette::FurLight};
const Shades FarFur = {Palette::Night, Palette::FurDark, Palette::Fur};

// Each part is outlined on its own before it goes on the picture, so that
// the heads, the body and the legs stay apart where they overlap.
void add_part(Image& dog, const std::function<void(Image&)>& draw)
{
    Image part = make_image(Width, Height, Transparent);
    draw(part);
    outline_figure(part, Palette::Outline);
    stamp(dog, part, 0, 0);
}

// A head seen from the front, centred between columns centreX - 1 and
// centreX; `look` shifts the muzzle sideways, so that the outer heads can
// turn away from the middle one: pointed ears, red eyes, a pale muzzle, a
// black nose, two fangs and a red collar underneath.
void draw_head(Image& part, int centreX, int centreY, int look)
{
    fill_rect(part, centreX - 4, centreY + 4, 8, 6, Fur.dark);
    fill_rect(part, centreX - 5, centreY + 7, 10, 2, Palette::Red);
    set_pixel(part, centreX - 3, centreY + 7, Palette::Steel);
    set_pixel(part, centreX + 2, centreY + 7, Palette::Steel);

    for (int side : {-1, 1}) {
        const int earX = side < 0 ? centreX - 7 : centreX + 4;
        fill_rect(part, earX, centreY - 7, 3, 4, Fur.dark);
        fill_rect(part, earX + (side < 0 ? 0 : 1), centreY - 9, 2, 2, Fur.dark);
    }
    fill_ellipse(part, centreX, centreY, 6.5, 5.5, Fur.base);
    fill_rect(part, centreX - 5, centreY - 3, 10, 1, Fur.dark);

    for (int eyeX : {centreX - 4, centreX + 2}) {
        fill_rect(part, eyeX + look, centreY - 2, 2, 2, Palette::Red);
        set_pixel(part, eyeX + look, centreY - 2, Palette::Yellow);
    }

    const int muzzleX = centreX + look;
    fill_ellipse(part, muzzleX, centreY + 3.5, 4, 3, Fur.light);
    fill_rect(part, muzzleX - 1, centreY + 1, 2, 2, Palette::Night);
    fill_rect(part, muzzleX - 2, centreY + 5, 4, 1, Palette::Night);
    set_pixel(part, muzzleX - 2, centreY + 6, Palette::White);
    set_pixel(part, muzzleX + 1, centreY + 6, Palette::White);
}

void draw_leg(Image& part, int x, int top, int width, Shades fur)
{
    fill_shaded_rect(part, x, top, width, Height - 3 - top, fur);
    fill_rect(part, x - 1, Height - 4, width + 2, 2, fur.dark);
    for (int claw = x; claw < x + width; claw += 2)
        set_pixel(part, claw, Height - 3, Palette::Cream);
}

}

// A three-headed guard dog facing the player, so that it reads the same
// whichever way it patrols: a broad chest between two pairs of legs, the
// middle head high, the outer two lower and turned outwards, each on its
// own collar; 64 x 48, shown twice as large. Only the left half is drawn.
Image three_headed_dog_sprite()
{
    Image dog = make_image(Width, Height, Transparent);

    add_part(dog, [](Image& part) { draw_leg(part, 9, 30, 5, FarFur); });
    add_part(dog, [](Image& part) {
        fill_shaded_ellipse(part, 32, 30, 21, 10, Fur);
        fill_ellipse(part, 32, 31, 6, 7, Palette::FurLight);
    });
    add_part(dog, [](Image& part) { draw_leg(part, 20, 33, 6, Fur); });
    add_part(dog, [](Image& part) {
        // The outer head's neck reaches in to the shoulder.
        fill_ellipse(part, 17, 24, 5, 4, Fur.base);
        draw_head(part, 12, 16, -1);
    });
    add_part(dog, [](Image& part) { draw_head(part, 32, 10, 0); });

    mirror_left_half(dog);
    seal_enclosed_background(dog, Palette::Outline);
    return scaled_up(dog, 2);
}
