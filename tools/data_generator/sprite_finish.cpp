/*
 * Outlining and sealing precede the enlargement, so they work on the design's own pixels.
 */
#include "tools/data_generator/sprite_finish.h"

#include "tools/data_generator/palette.h"

Image finished_sprite(Image design, int factor)
{
    outline_figure(design, Palette::Outline);
    seal_enclosed_background(design, Palette::Outline);
    return scaled_up(design, factor);
}
