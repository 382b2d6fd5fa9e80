#pragma once
// Pieces of the two background scenes, drawn at half size.

#include "tools/data_generator/image.h"

#include <vector>

struct GradientStop {
    double at;    // 0 at the top row, 1 at the bottom one
    Rgb colour;
};

// A smooth vertical ramp through the stops, ordered-dithered so that it shows
// no steps between neighbouring 8-bit levels, even through JPEG.
void fill_sky(Image& scene, const std::vector<GradientStop>& stops);

// A ridge of hills whose top wanders around `baseline` by up to `amplitude`,
// filled down to the bottom of the picture.
void fill_hills(Image& scene, int baseline, double amplitude, double phase, Rgb colour);

struct CloudColours {
    Rgb rim;     // the lit top edge
    Rgb body;
    Rgb shade;   // the flat underside
};

// A puffy cloud of overlapping lobes, lit from above and shaded underneath.
void draw_cloud(Image& scene, double centreX, double centreY, double width, CloudColours colours);
