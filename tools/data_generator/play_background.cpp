#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/scenery.h"

// A calm day: blue sky, soft clouds kept clear of the lives and coins line
// in the upper left, and two ridges of distant hills; 512 x 384, shown
// twice as large.
Image play_background()
{
    Image scene = make_image(512, 384, Palette::SkyHigh);
    fill_banded_sky(scene, {{0.0, Palette::SkyHigh}, {0.75, Palette::SkyLow}, {1.0, Palette::SkyLow}}, 16);

    draw_cloud(scene, 300, 52, 120, Palette::Cloud, Palette::CloudShade);
    draw_cloud(scene, 445, 105, 84, Palette::Cloud, Palette::CloudShade);
    draw_cloud(scene, 250, 168, 70, Palette::Cloud, Palette::CloudShade);
    draw_cloud(scene, 70, 205, 96, Palette::Cloud, Palette::CloudShade);

    fill_hills(scene, 272, 26, 0.4, Palette::HillFar);
    fill_hills(scene, 318, 18, 2.1, Palette::HillNear);
    fill_hills(scene, 356, 6, 4.0, Palette::Grass);
    return scaled_up(scene, 2);
}
