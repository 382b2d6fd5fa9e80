#include "tools/data_generator/scenery.h"

#include <cmath>

namespace {

Rgb gradient_at(const std::vector<GradientStop>& stops, double t)
{
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].at)
            return mix(stops[i - 1].colour, stops[i].colour, (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
    return stops.back().colour;
}

}

void fill_banded_sky(Image& scene, const std::vector<GradientStop>& stops, int bands)
{
    for (int y = 0; y < scene.height; ++y) {
        const int band = y * bands / scene.height;
        const Rgb colour = gradient_at(stops, (band + 0.5) / bands);
        fill_rect(scene, 0, y, scene.width, 1, colour);
    }
}

void fill_hills(Image& scene, int baseline, double amplitude, double phase, Rgb colour)
{
    for (int x = 0; x < scene.width; ++x) {
        const double wave = 0.6 * std::sin(x * 0.012 + phase) + 0.3 * std::sin(x * 0.031 + phase * 2.3) +
                            0.1 * std::sin(x * 0.077 + phase * 0.7);
        const int top = baseline - static_cast<int>(std::lround(amplitude * wave));
        fill_rect(scene, x, top, 1, scene.height - top, colour);
    }
}

void draw_cloud(Image& scene, double centreX, double centreY, double width, Rgb light, Rgb shade)
{
    const double h = width * 0.22;
    fill_ellipse(scene, centreX, centreY + h * 0.25, width * 0.5, h * 0.75, shade);
    fill_ellipse(scene, centreX - width * 0.22, centreY, width * 0.24, h * 0.7, light);
    fill_ellipse(scene, centreX + width * 0.05, centreY - h * 0.35, width * 0.26, h, light);
    fill_ellipse(scene, centreX + width * 0.28, centreY + h * 0.05, width * 0.2, h * 0.6, light);
    fill_rect(scene, static_cast<int>(centreX - width * 0.45), static_cast<int>(centreY + h * 0.55),
              static_cast<int>(width * 0.9), static_cast<int>(h * 0.35) + 1, shade);
}
