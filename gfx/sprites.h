#pragma once
// Sprites: one texture mapped whole onto one rectangle of the window frame.

#include "gfx/texture_table.h"

constexpr GLuint NoTexture = 0xFFFFFFFFu;

void set_sprite_blending(bool on);
void draw_textured_quad(float cx, float cy, float w, float h, float z, float angle, GLuint textureName);
void draw_sprite(const Texture& texture, float x, float y, float sx, float sy, float angle);
void draw_sprite_mirrored(const Texture& texture, float x, float y, float sx, float sy);
