#pragma once
// A real OpenGL context for drawing tests: one 1024 x 768 GLUT window per
// process with the game's projection (0..1024 by 0..768, origin lower left).

#include <GL/gl.h>

#include <cstdint>
#include <vector>

void open_test_window();

struct Pixel {
    uint8_t r, g, b, a;
    bool operator==(const Pixel& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
};

// Clears to black and resets the model-view matrix, as every frame does.
void begin_test_frame();

// The pixel at window coordinates (x, y), origin lower left, from the back buffer.
Pixel read_pixel(int x, int y);

// Every pixel of the 1024 x 768 back buffer, row after row from the bottom.
std::vector<Pixel> read_frame();

// A texture of tightly packed texels (GL_RGB or GL_RGBA) with nearest
// filtering, bound, so that every texel can be told apart on screen.
GLuint make_test_texture(GLenum format, int width, int height, const uint8_t* texels);
