#pragma once
// Sprites: one texture mapped whole onto one rectangle of the window frame.

#include "gfx/frame_size.h"
#include "gfx/texture_table.h"

// The game always passes angle 0; the angle stays for the sprite calls' common shape.
void draw_sprite(const Texture& texture, float x, float y, float sx, float sy, float angle);
void draw_sprite_mirrored(const Texture& texture, float x, float y, float sx, float sy);

// Whether the rectangle an upright sprite would cover lies wholly outside the
// frame, so that drawing it would colour no pixel.
bool sprite_outside_frame(const Texture& texture, float x, float y, float sx, float sy);
