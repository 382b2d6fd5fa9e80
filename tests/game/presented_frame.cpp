#include "tests/game/presented_frame.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xutil.h>

#include <cstring>
#include <fstream>

namespace {

constexpr int FrameWidth = 1024;
constexpr int FrameHeight = 768;

}

void show_window_whole()
{
    // GLUT leaves the position to X, which puts the window at (-1, -1).
    glutPositionWindow(0, 0);
    Display* display = glXGetCurrentDisplay();
    XWindowAttributes attributes{};
    do {
        glutMainLoopEvent();
        XGetWindowAttributes(display, glXGetCurrentDrawable(), &attributes);
    } while (attributes.map_state != IsViewable || attributes.x != 0 || attributes.y != 0);
}

namespace {

// The window's pixels as X holds them; to be destroyed by the caller.
XImage* presented_image()
{
    Display* display = glXGetCurrentDisplay();
    XSync(display, False);
    return XGetImage(display, glXGetCurrentDrawable(), 0, 0, FrameWidth, FrameHeight, AllPlanes, ZPixmap);
}

uint32_t rgb_of(const XImage* image, unsigned long pixel)
{
    return uint32_t(((pixel & image->red_mask) >> 16) << 16 | ((pixel & image->green_mask) >> 8) << 8 |
                    (pixel & image->blue_mask));
}

}

std::vector<uint8_t> presented_pixels()
{
    XImage* image = presented_image();
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t(3) * FrameWidth * FrameHeight);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            uint32_t value = rgb_of(image, XGetPixel(image, x, y));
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
    // FNV-1a over the pixels' colours; the whole picture is read once per
    // frame, so 32-bit pixels are read straight from the image.
    uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            unsigned long pixel = 0;
            if (image->bits_per_pixel == 32)
                std::memcpy(&pixel, image->data + y * image->bytes_per_line + 4 * x, 4);
            else
                pixel = XGetPixel(image, x, y);
            hash = (hash ^ rgb_of(image, pixel)) * 1099511628211ull;
        }
    XDestroyImage(image);
    return hash;
}
