#pragma once
// An RGB picture in memory, top row first, and the few drawing operations
// the designs are made of.

#include <cstdint>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
};

constexpr bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
constexpr bool operator!=(Rgb a, Rgb b) { return !(a == b); }

// Pure black: the game keys it away in the BMP sprites.
constexpr Rgb Transparent = {0, 0, 0};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;   // width * height, row after row from the top
};

Image make_image(int width, int height, Rgb fill);
bool inside(const Image& image, int x, int y);
Rgb pixel_at(const Image& image, int x, int y);
void set_pixel(Image& image, int x, int y, Rgb colour);   // ignores points outside

void fill_rect(Image& image, int x, int y, int width, int height, Rgb colour);
void fill_ellipse(Image& image, double centreX, double centreY, double radiusX, double radiusY, Rgb colour);
// Copies every non-transparent pixel of source with its top-left corner at (x, y).
void stamp(Image& target, const Image& source, int x, int y);
// Copies the left half onto the right one, mirrored: a figure that faces the viewer.
void mirror_left_half(Image& image);

// Every transparent pixel that touches the figure (4-neighbourhood) becomes the outline colour.
void outline_figure(Image& image, Rgb outline);
// Transparent pixels that the figure closes in (no path of transparent
// pixels to the edge) would be holes in the game: they take the fill colour.
void seal_enclosed_background(Image& image, Rgb fill);
// Whole-factor enlargement, each pixel becoming a factor x factor square.
Image scaled_up(const Image& image, int factor);
