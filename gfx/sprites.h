#pragma once
// Sprites: one texture mapped whole onto one rectangle of the window frame.

#include "gfx/draw_record.h"
#include "gfx/texture_table.h"

constexpr GLuint NoTexture = 0xFFFFFFFFu;

// The frame the projection spans, in its own units: one unit is one pixel of
// the 1024 x 768 window, the origin its lower-left corner.
constexpr float FrameWidth = 1024;
constexpr float FrameHeight = 768;

void set_sprite_blending(bool on);
void draw_textured_quad(float cx, float cy, float w, float h, float z, float angle, GLuint textureName);
// The game always passes angle 0; the angle stays for the sprite calls' common shape.
void draw_sprite(const Texture& texture, float x, float y, float sx, float sy, float angle);
void draw_sprite_mirrored(const Texture& texture, float x, float y, float sx, float sy);
// The GL drawing of either kind of sprite call (gfx/draw_record.h).
void draw_sprite_call(const DrawCall& call);

// Whether the rectangle an upright sprite would cover lies wholly outside the
// frame, so that drawing it would colour no pixel.
bool sprite_outside_frame(const Texture& texture, float x, float y, float sx, float sy);
