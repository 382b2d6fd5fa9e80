/*
 * Stacks three discs into a badge, then copies the outlined hero onto it pixel by pixel, keeping
 * only what falls on the sky disc. The badge gets its own outline last, around the gold rim.
 */
#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"

#include <cmath>

// The hero's head and shoulders in a round sky-blue badge with a gold rim.
Image desktop_icon()
{
    constexpr int BadgeSize = 32;
    constexpr double Centre = BadgeSize / 2.0, InnerRadius = 13.5;

    Image badge = make_image(BadgeSize, BadgeSize, Transparent);
    fill_ellipse(badge, Centre, Centre, 15, 15, Palette::GoldShade);
    fill_ellipse(badge, Centre - 0.5, Centre - 0.5, 14.2, 14.2, Palette::Gold);
    fill_ellipse(badge, Centre, Centre, InnerRadius, InnerRadius, Palette::SkyLow);

    Image hero = hero_design();
    outline_figure(hero, Palette::Outline);
    // For the hero's 25 columns this gives (32 - 25) / 2 - 1 = 2.
    const int left = (BadgeSize - hero.width) / 2 - 1, top = 3;
    for (int y = 0; y < BadgeSize; ++y)
        for (int x = 0; x < BadgeSize; ++x) {
            // This is the same pixel-centre test as in fill_ellipse, so the hero never covers the
            // rim and his legs are cut off.
            if (std::hypot(x + 0.5 - Centre, y + 0.5 - Centre) > InnerRadius)
                continue;
            const int heroX = x - left, heroY = y - top;
            if (inside(hero, heroX, heroY) && pixel_at(hero, heroX, heroY) != Transparent)
                set_pixel(badge, x, y, pixel_at(hero, heroX, heroY));
        }
    outline_figure(badge, Palette::Outline);
    return badge;
}
