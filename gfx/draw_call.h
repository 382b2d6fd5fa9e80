#pragma once
// What a sprite or text call holds, drawn at once or noted in the frame's
// record (gfx/draw_record.h).

#include <GL/gl.h>

#include <cstdint>

struct GlyphFont;

enum class DrawKind : uint8_t { Sprite, MirroredSprite, Text };

// One sprite or text, with everything that decides its pixels: textures and
// fonts are made once and never change, so their names stand for their texels.
struct DrawCall {
    DrawKind kind = DrawKind::Sprite;
    bool blended = false;            // sprites: drawn through their alpha
    GLuint texture = 0;              // sprites: NoTexture binds nothing
    const GlyphFont* font = nullptr; // texts
    float x = 0, y = 0;              // upright sprites: the centre; mirrored: the lower-left corner; texts: the pen
    float width = 0, height = 0;     // sprites
    float angle = 0;                 // upright sprites, degrees
    GLuint frameBuffer = 0;          // sprites: their texture's (gfx/texture.h)
    float scale = 0;                 // texts
    float colour[4] = {};            // texts: the current colour as they were asked for
    uint32_t textStart = 0;          // texts: their bytes in the record
    uint32_t textLength = 0;
};
