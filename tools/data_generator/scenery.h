#pragma once
// Pieces of the two background scenes, drawn at half size.

#include "tools/data_generator/image.h"

#include <vector>

struct GradientStop {
    double at;    // 0 at the top row, 1 at the bottom one
    Rgb colour;
};

// Horizontal bands of flat colour, `bands` of them from top to bottom,
// stepping through the stops: banding reads as pixel art where a smooth
// ramp would not.
void fill_banded_sky(Image& scene, const std::vector<GradientStop>& stops, int bands);

// A ridge of hills whose top wanders around `baseline` by up to `amplitude`,
// filled down to the bottom of the picture.
void fill_hills(Image& scene, int baseline, double amplitude, double phase, Rgb colour);

// A puffy cloud of overlapping lobes, shaded underneath.
void draw_cloud(Image& scene, double centreX, double centreY, double width, Rgb light, Rgb shade);
