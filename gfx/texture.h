#pragma once
// One picture as the GL holds it.

#include <GL/gl.h>

#include <cstdint>

constexpr GLuint NoTexture = 0xFFFFFFFFu;

struct Texture {
    GLuint name;            // texture object; NoTexture binds nothing
    int32_t width;          // pixels, as loaded; also the actor's box
    int32_t height;
    bool transparent;       // drawn with alpha blending: asked for, and some texel is see-through
    GLuint frameBuffer = 0; // the frame buffer it is the colour of, its rows bottom first; 0 for most
};
