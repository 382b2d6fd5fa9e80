/*
 * Paints the pieces of a scene straight onto the image given, each over what is already there, so
 * callers work from back to front. The sky takes one exact gradient colour per row and rounds it
 * differently from pixel to pixel. Hills are built column by column, clouds from overlapping
 * ellipses.
 */
#include "tools/data_generator/scenery.h"

#include <algorithm>
#include <cmath>

namespace {

// 4 x 4 ordered-dither thresholds: each cell rounds up at its own fraction.
constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The gradient's colour at t, each channel with its fraction kept.
struct Shade {
    double r, g, b;
};

// Needs at least two stops in ascending order, as it divides by the distance between neighbours.
// With stops at 0, 0.45, 0.72 and 1, t = 0.6 falls between the second and third, at share 0.15 /
// 0.27 = 0.56.
Shade gradient_at(const std::vector<GradientStop>& stops, double t)
{
    size_t upper = 1;
    while (upper + 1 < stops.size() && t > stops[upper].at)
        ++upper;
    const GradientStop& from = stops[upper - 1];
    const GradientStop& to = stops[upper];
    const double share = std::clamp((t - from.at) / (to.at - from.at), 0.0, 1.0);
    auto channel = [share](uint8_t a, uint8_t b) { return a + (b - a) * share; };
    return {channel(from.colour.r, to.colour.r), channel(from.colour.g, to.colour.g),
            channel(from.colour.b, to.colour.b)};
}

// A channel of 81.33 becomes 82 in the five cells of sixteen with thresholds of at least 0.67, and
// 81 in the others, so the average stays close to the exact value.
uint8_t dithered(double channel, int x, int y)
{
    const double threshold = (Bayer[y % 4][x % 4] + 0.5) / 16;
    return static_cast<uint8_t>(std::clamp(std::floor(channel + threshold), 0.0, 255.0));
}

}

void fill_sky(Image& scene, const std::vector<GradientStop>& stops)
{
    for (int y = 0; y < scene.height; ++y) {
        const Shade shade = gradient_at(stops, (y + 0.5) / scene.height);
        for (int x = 0; x < scene.width; ++x)
            set_pixel(scene, x, y, {dithered(shade.r, x, y), dithered(shade.g, x, y), dithered(shade.b, x, y)});
    }
}

void fill_hills(Image& scene, int baseline, double amplitude, double phase, Rgb colour)
{
    for (int x = 0; x < scene.width; ++x) {
        // The weights add up to 1, which keeps the wave within -1..1 and the ridge within
        // amplitude of the baseline.
        const double wave = 0.6 * std::sin(x * 0.012 + phase) + 0.3 * std::sin(x * 0.031 + phase * 2.3) +
                            0.1 * std::sin(x * 0.077 + phase * 0.7);
        const int top = baseline - static_cast<int>(std::lround(amplitude * wave));
        fill_rect(scene, x, top, 1, scene.height - top, colour);
    }
}

void draw_cloud(Image& scene, double centreX, double centreY, double width, CloudColours colours)
{
    const double h = width * 0.22;
    struct Lobe {
        double x, y, radiusX, radiusY;
    };
    const Lobe lobes[] = {{centreX - width * 0.22, centreY, width * 0.24, h * 0.7},
                          {centreX + width * 0.05, centreY - h * 0.35, width * 0.26, h},
                          {centreX + width * 0.28, centreY + h * 0.05, width * 0.2, h * 0.6}};
    fill_ellipse(scene, centreX, centreY + h * 0.25, width * 0.5, h * 0.75, colours.shade);
    // Each lobe lit along its top: the rim first, then the body a little lower.
    for (const Lobe& lobe : lobes)
        fill_ellipse(scene, lobe.x, lobe.y, lobe.radiusX, lobe.radiusY, colours.rim);
    // A second loop, so that no rim is drawn over a neighbour's body. The body's top lies 3.5
    // pixels below the rim's, and its bottom reaches 1.5 lower, so light shows only above.
    for (const Lobe& lobe : lobes)
        fill_ellipse(scene, lobe.x + 0.5, lobe.y + 2.5, lobe.radiusX - 0.5, lobe.radiusY - 1, colours.body);
    fill_rect(scene, static_cast<int>(centreX - width * 0.45), static_cast<int>(centreY + h * 0.55),
              static_cast<int>(width * 0.9), static_cast<int>(h * 0.35) + 1, colours.shade);
}
