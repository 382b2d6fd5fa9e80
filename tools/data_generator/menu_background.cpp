#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/scenery.h"

#include <random>

namespace {

void draw_stars(Image& scene)
{
    std::mt19937 random(11);
    for (int star = 0; star < 70; ++star) {
        const int x = random() % scene.width;
        const int y = random() % 200;
        set_pixel(scene, x, y, star % 4 == 0 ? Palette::White : Palette::CreamShade);
    }
}

void draw_moon(Image& scene)
{
    fill_ellipse(scene, 452, 48, 15, 15, Palette::Cream);
    fill_ellipse(scene, 446, 44, 3, 3, Palette::CreamShade);
    fill_ellipse(scene, 457, 55, 4, 3, Palette::CreamShade);
}

void draw_spire(Image& scene, int centreX, int top, int halfWidth, int height)
{
    for (int row = 0; row < height; ++row) {
        const int half = halfWidth * (row + 1) / height;
        fill_rect(scene, centreX - half, top + row, half * 2, 1, Palette::Silhouette);
    }
}

void draw_battlements(Image& scene, int x, int y, int width)
{
    for (int merlon = x; merlon + 3 <= x + width; merlon += 5)
        fill_rect(scene, merlon, y - 3, 3, 3, Palette::Silhouette);
}

// The castle stands dark against the dusk on the hill to the right, away
// from the title and the menu entries.
void draw_castle_silhouette(Image& scene)
{
    fill_rect(scene, 384, 232, 60, 120, Palette::Silhouette);
    draw_battlements(scene, 384, 232, 60);
    fill_rect(scene, 402, 196, 24, 40, Palette::Silhouette);
    draw_battlements(scene, 402, 196, 24);
    fill_rect(scene, 413, 176, 2, 18, Palette::Silhouette);
    fill_rect(scene, 415, 177, 9, 5, Palette::Silhouette);
    for (int towerX : {370, 444}) {
        fill_rect(scene, towerX, 216, 16, 136, Palette::Silhouette);
        draw_spire(scene, towerX + 8, 194, 10, 22);
    }
    for (auto [x, y] : {std::pair{376, 236}, {450, 240}, {412, 210}, {398, 262}, {426, 262}, {376, 270}})
        fill_rect(scene, x, y, 3, 4, Palette::WindowGlow);
}

}

// Dusk over the castle: a deep violet sky with stars and a moon, a low glow
// on the horizon, dark hills; dark enough behind the title and the entries
// for yellow and red text; 512 x 384, shown twice as large.
Image menu_background()
{
    Image scene = make_image(512, 384, Palette::DuskHigh);
    fill_sky(scene, {{0.0, Palette::DuskHigh}, {0.68, Palette::DuskMiddle}, {0.8, Palette::DuskLow},
                     {0.9, Palette::Horizon}, {1.0, Palette::Horizon}});
    draw_stars(scene);
    draw_moon(scene);
    fill_hills(scene, 318, 10, 1.3, Palette::DuskMiddle);
    draw_castle_silhouette(scene);
    fill_hills(scene, 334, 14, 3.3, Palette::Silhouette);
    return scaled_up(scene, 2);
}
