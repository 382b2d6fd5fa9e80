#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/sprite_finish.h"

#include <cmath>

// A swirling ball of blue energy with a tapering tail, thrown to the right:
// spiral arms around a white core; 100 x 32, shown twice as large.
Image energy_blast_sprite()
{
    constexpr double Pi = 3.14159265358979323846;
    constexpr double CoreX = 76, CoreY = 16;
    const Rgb bands[] = {Palette::BlueDark, Palette::Blue, Palette::BlueLight, Palette::Cyan};

    Image blast = make_image(100, 32, Transparent);
    for (int y = 0; y < blast.height; ++y)
        for (int x = 0; x < blast.width; ++x) {
            const double dx = x + 0.5 - CoreX, dy = y + 0.5 - CoreY;
            // The ball, and behind it a tail that narrows towards the left.
            const double ballDistance = std::hypot(dx / 22, dy / 14.5);
            const double tailHalfHeight = 13.5 * std::pow(std::max(0.0, (x - 1.0) / (CoreX - 1.0)), 0.8);
            const bool inTail = dx < 0 && std::abs(dy) < tailHalfHeight;
            if (ballDistance > 1 && !inTail)
                continue;

            const double angle = std::atan2(dy, dx);
            const double spiral = std::fmod(2.5 * ballDistance - angle / Pi + 10, 1.0);
            const double wave = std::sin(x * 0.35 + dy * 0.6);
            double brightness = (1.2 - std::min(ballDistance, 1.2)) * 2.0 + (spiral < 0.35 ? 0.9 : 0.0);
            if (ballDistance > 1)
                brightness = (1 - std::abs(dy) / tailHalfHeight) * 1.6 + (wave > 0.55 ? 1.0 : 0.0);
            const int band = std::min(3, static_cast<int>(brightness));
            set_pixel(blast, x, y, bands[band]);
            if (ballDistance < 0.22)
                set_pixel(blast, x, y, Palette::White);
        }

    for (auto [x, y] : {std::pair{97, 5}, {96, 27}, {62, 2}, {88, 30}, {52, 29}})
        set_pixel(blast, x, y, Palette::Cyan);
    return finished_sprite(blast, 2);
}
