#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/sprite_finish.h"

#include <cmath>
#include <utility>

// A burst of blue energy around a white core, pointed at both ends and
// swirling outwards on either side: the game never mirrors it, so it reads
// the same whichever way the hero throws it; 100 x 32, shown twice as large.
// Only the left half is drawn.
Image energy_blast_sprite()
{
    constexpr double Pi = 3.14159265358979323846;
    constexpr double CentreX = 50, CentreY = 16, HalfLength = 49, HalfHeight = 18;
    const Rgb bands[] = {Palette::BlueDark, Palette::Blue, Palette::BlueLight, Palette::Cyan};

    Image blast = make_image(100, 32, Transparent);
    for (int y = 0; y < blast.height; ++y)
        for (int x = 0; x < blast.width / 2; ++x) {
            const double across = (CentreX - x - 0.5) / HalfLength, up = (y + 0.5 - CentreY) / HalfHeight;
            const double distance = std::hypot(across, up);
            const double angle = std::atan2(up, across);
            // The rim bulges into flames; the ends stay pointed.
            const double rim = 0.62 + 0.26 * std::pow(std::abs(std::cos(angle)), 3) +
                               0.12 * std::pow(std::abs(std::cos(4.5 * angle)), 6);
            if (distance > rim)
                continue;

            const double swirl = std::fmod(2.5 * distance + angle / Pi + 10, 1.0);
            const double brightness = (1 - distance / rim) * 3.4 + (swirl < 0.4 ? 1.0 : 0);
            set_pixel(blast, x, y, bands[std::min(3, static_cast<int>(brightness))]);
            if (distance < 0.17)
                set_pixel(blast, x, y, Palette::White);
        }

    for (auto [x, y] : {std::pair{3, 8}, {8, 26}, {20, 2}, {30, 29}})
        set_pixel(blast, x, y, Palette::Cyan);
    mirror_left_half(blast);
    return finished_sprite(blast, 2);
}
