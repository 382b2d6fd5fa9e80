#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/scenery.h"

// A calm day: a deep blue sky that lightens towards the horizon, soft
// clouds high up and clear of the lives and coins line (upper left) and of
// "GAME OVER" (middle), and three ridges of distant hills; 512 x 384, shown
// twice as large.
Image play_background()
{
    Image scene = make_image(512, 384, Palette::SkyHigh);
    fill_sky(scene, {{0.0, Palette::SkyHigh}, {0.45, Palette::SkyMiddle}, {0.72, Palette::SkyLow},
                     {1.0, Palette::SkyLow}});

    const CloudColours clouds = {Palette::CloudRim, Palette::Cloud, Palette::CloudShade};
    draw_cloud(scene, 300, 50, 120, clouds);
    draw_cloud(scene, 448, 100, 84, clouds);
    draw_cloud(scene, 262, 150, 70, clouds);
    draw_cloud(scene, 92, 148, 90, clouds);

    fill_hills(scene, 274, 24, 0.4, Palette::HillFar);
    fill_hills(scene, 318, 18, 2.1, Palette::HillNear);
    fill_hills(scene, 356, 6, 4.0, Palette::Grass);
    return scaled_up(scene, 2);
}
