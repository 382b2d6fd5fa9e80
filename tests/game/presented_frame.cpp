#include "tests/game/presented_frame.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xutil.h>

#include <cstring>
#include <fstream>

namespace {

constexpr int FrameWidth = 1024;
constexpr int FrameHeight = 768;

int Scale = 1; // window pixels a side for each frame pixel

}

void show_window_whole(int scale)
{
    Scale = scale;
    // GLUT leaves the position to X, which puts the window at (-1, -1).
    glutPositionWindow(0, 0);
    glutReshapeWindow(FrameWidth * scale, FrameHeight * scale);
    Display* display = glXGetCurrentDisplay();
    XWindowAttributes attributes{};
    do {
        glutMainLoopEvent();
        XGetWindowAttributes(display, glXGetCurrentDrawable(), &attributes);
    } while (attributes.map_state != IsViewable || attributes.x != 0 || attributes.y != 0 ||
             attributes.width != FrameWidth * scale || attributes.height != FrameHeight * scale);
}

namespace {

// The window's pixels as X holds them; to be destroyed by the caller.
XImage* presented_image()
{
    Display* display = glXGetCurrentDisplay();
    XSync(display, False);
    return XGetImage(display, glXGetCurrentDrawable(), 0, 0, FrameWidth * Scale, FrameHeight * Scale, AllPlanes,
                     ZPixmap);
}

uint32_t rgb_of(const XImage* image, unsigned long pixel)
{
    return uint32_t(((pixel & image->red_mask) >> 16) << 16 | ((pixel & image->green_mask) >> 8) << 8 |
                    (pixel & image->blue_mask));
}

// The whole picture is read once per frame, so 32-bit pixels are read straight from the image.
uint32_t rgb_at(const XImage* image, int x, int y)
{
    unsigned long pixel = 0;
    if (image->bits_per_pixel == 32)
        std::memcpy(&pixel, image->data + y * image->bytes_per_line + 4 * x, 4);
    else
        pixel = XGetPixel(const_cast<XImage*>(image), x, y);
    return rgb_of(image, pixel);
}

// Whether every window pixel of a frame pixel's square has the colour of its first.
bool square_of_one_colour(const XImage* image, int column, int row)
{
    uint32_t first = rgb_at(image, column * Scale, row * Scale);
    for (int y = row * Scale; y < (row + 1) * Scale; ++y)
        for (int x = column * Scale; x < (column + 1) * Scale; ++x)
            if (rgb_at(image, x, y) != first)
                return false;
    return true;
}

}

std::vector<uint8_t> presented_pixels()
{
    XImage* image = presented_image();
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t(3) * FrameWidth * FrameHeight);
    for (int row = 0; row < FrameHeight; ++row)
        for (int column = 0; column < FrameWidth; ++column) {
            uint32_t value = rgb_at(image, column * Scale, row * Scale);
            rgb.push_back(uint8_t(value >> 16));
            rgb.push_back(uint8_t(value >> 8));
            rgb.push_back(uint8_t(value));
        }
    XDestroyImage(image);
    return rgb;
}

void save_presented_frame(const std::string& path)
{
    std::vector<uint8_t> rgb = presented_pixels();
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << FrameWidth << " " << FrameHeight << "\n255\n";
    file.write(reinterpret_cast<const char*>(rgb.data()), std::streamsize(rgb.size()));
}

uint64_t presented_frame_checksum()
{
    XImage* image = presented_image();
    // FNV-1a over the frame pixels' colours.
    uint64_t hash = 14695981039346656037ull;
    for (int row = 0; row < FrameHeight; ++row)
        for (int column = 0; column < FrameWidth; ++column) {
            hash = (hash ^ rgb_at(image, column * Scale, row * Scale)) * 1099511628211ull;
            if (Scale > 1 && !square_of_one_colour(image, column, row))
                hash = (hash ^ 0xFFFFFFFFu) * 1099511628211ull;
        }
    XDestroyImage(image);
    return hash;
}
