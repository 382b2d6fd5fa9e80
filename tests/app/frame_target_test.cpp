// The 1024 x 768 frame shown in windows of other sizes, read back from a
// real GL window as X shows it, on a screen that holds the largest: placed
// where it fits with its 4:3 kept, the bars beside it black whatever the
// window's buffer held, whole factors with nearest pixels
// and any other factor with even ones: scaled up, every frame column as wide
// as the scale says, give or take 0.3 of a window pixel (nearest pixels come
// out 0.4 to 0.6 off at 1.40625, and a whole pixel at 2.083); scaled down,
// none lost.

#define GL_GLEXT_PROTOTYPES
#include "app/presenting/frame_place.h"
#include "app/presenting/frame_target.h"
#include "app/window.h"
#include "tests/support/gl_test_window.h"

#include <GL/freeglut.h>
#include <GL/glext.h>
#include <gtest/gtest.h>
// After GoogleTest, which names things as X's macros do.
#include <GL/glx.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

constexpr int FrameWidth = 1024;
constexpr int FrameHeight = 768;
// White columns one frame pixel wide, two black ones apart, in the frame's left part.
constexpr int FirstColumn = 10;
constexpr int ColumnStep = 3;
constexpr int Columns = 12;
constexpr int MiddleRow = FrameHeight / 2;

int ReshapedWidth, ReshapedHeight;

void note_reshape(int width, int height)
{
    ReshapedWidth = width;
    ReshapedHeight = height;
    fit_frame_to_window(width, height);
}

bool shown_in_the_corner(int width, int height)
{
    XWindowAttributes window{};
    XGetWindowAttributes(glXGetCurrentDisplay(), glXGetCurrentDrawable(), &window);
    return window.map_state == IsViewable && window.x == 0 && window.y == 0 && window.width == width &&
           window.height == height;
}

// Also until the window is shown in the screen's corner: a picture put into
// a window not yet shown is lost.
void resize_window(int width, int height)
{
    glutPositionWindow(0, 0);
    glutReshapeWindow(width, height);
    // The server answers in its own time: up to 5 s.
    for (int tries = 0; tries < 5000 && (ReshapedWidth != width || ReshapedHeight != height ||
                                         !shown_in_the_corner(width, height));
         ++tries) {
        glutMainLoopEvent();
        usleep(1000);
    }
    ASSERT_EQ(ReshapedWidth, width);
    ASSERT_EQ(ReshapedHeight, height);
}

void fill(int x, int y, int width, int height, float red, float green, float blue)
{
    glScissor(x, y, width, height);
    glClearColor(red, green, blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The frame's pattern: black, the white columns, a green pixel in each corner.
void draw_pattern()
{
    glEnable(GL_SCISSOR_TEST);
    fill(0, 0, FrameWidth, FrameHeight, 0, 0, 0);
    for (int column = 0; column < Columns; ++column)
        fill(FirstColumn + column * ColumnStep, 0, 1, FrameHeight, 1, 1, 1);
    fill(0, 0, 1, 1, 0, 1, 0);
    fill(FrameWidth - 1, FrameHeight - 1, 1, 1, 0, 1, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
}

struct WindowPixels {
    int width, height;
    std::vector<uint8_t> rgba;
    const uint8_t* at(int x, int y) const
    {
        return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    }
};

// The window's pixels as X shows them, the bottom row first as GL reads them.
void read_shown_pixels(WindowPixels& pixels)
{
    Display* display = glXGetCurrentDisplay();
    XSync(display, False);
    XImage* image = XGetImage(display, glXGetCurrentDrawable(), 0, 0, unsigned(pixels.width),
                              unsigned(pixels.height), AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            unsigned long pixel = XGetPixel(image, x, pixels.height - 1 - y);
            uint8_t* rgba = &pixels.rgba[(size_t(y) * size_t(pixels.width) + size_t(x)) * 4];
            rgba[0] = uint8_t((pixel & image->red_mask) >> 16);
            rgba[1] = uint8_t((pixel & image->green_mask) >> 8);
            rgba[2] = uint8_t(pixel & image->blue_mask);
            rgba[3] = 255;
        }
    XDestroyImage(image);
}

// Shows the pattern in a window of this size, whose buffer held red before.
WindowPixels show_pattern(int width, int height)
{
    resize_window(width, height);
    // Once to settle the buffers made anew at the resize, then over red.
    for (int round = 0; round < 2; ++round) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glEnable(GL_SCISSOR_TEST);
        fill(0, 0, width, height, 1, 0, 0);
        glDisable(GL_SCISSOR_TEST);
        draw_into_frame();
        draw_pattern();
        show_frame_in_window(WholeFrame);
    }
    WindowPixels pixels{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
    read_shown_pixels(pixels);
    return pixels;
}

struct WindowCase {
    int width, height;
    FramePlace place; // where the frame must land
    bool wholeFactor;
};

void PrintTo(const WindowCase& window, std::ostream* out)
{
    *out << window.width << " x " << window.height;
}

class FrameInWindowTest : public testing::TestWithParam<WindowCase> {
protected:
    static void SetUpTestSuite()
    {
        open_test_window();
        WindowSize = {FrameWidth, FrameHeight};
        glutReshapeFunc(note_reshape);
    }
};

TEST_P(FrameInWindowTest, LandsInItsPlaceBetweenBlackBars)
{
    const WindowCase& window = GetParam();
    WindowPixels pixels = show_pattern(window.width, window.height);
    const FramePlace& place = window.place;
    for (int y = 0; y < window.height; y += 7)
        for (int x = 0; x < window.width; x += 7) {
            bool inFrame = x >= place.x && x < place.x + place.width && y >= place.y && y < place.y + place.height;
            if (!inFrame) {
                ASSERT_EQ(pixels.at(x, y)[0], 0) << "red left in the bar at " << x << ", " << y;
            }
        }
    // The corners' green pixels, at the place's corners.
    EXPECT_GT(pixels.at(place.x, place.y)[1], 100);
    EXPECT_LT(pixels.at(place.x, place.y)[0], 100);
    EXPECT_GT(pixels.at(place.x + place.width - 1, place.y + place.height - 1)[1], 100);
    if (place.x > 0) {
        EXPECT_EQ(pixels.at(place.x - 1, place.y)[1], 0) << "the frame reaches into the left bar";
    }
}

TEST_P(FrameInWindowTest, GivesEveryFrameColumnTheWidthOfTheScale)
{
    const WindowCase& window = GetParam();
    WindowPixels pixels = show_pattern(window.width, window.height);
    const FramePlace& place = window.place;
    const double scale = double(place.width) / FrameWidth;
    const int row = place.y + int(MiddleRow * scale);
    for (int column = 0; column < Columns; ++column) {
        const int frameX = FirstColumn + column * ColumnStep;
        // The window columns that may show it, a frame pixel either side included.
        const int from = place.x + int(std::floor((frameX - 1) * scale));
        const int to = place.x + int(std::ceil((frameX + 2) * scale));
        double ink = 0;
        int fullColumns = 0;
        for (int x = from; x < to; ++x) {
            ink += pixels.at(x, row)[0] / 255.0;
            fullColumns += pixels.at(x, row)[0] == 255;
        }
        if (scale >= 1) {
            EXPECT_NEAR(ink, scale, 0.3) << "frame column " << frameX;
        } else {
            EXPECT_GT(ink, 0.5) << "frame column " << frameX;
        }
        // A whole factor keeps nearest pixels: that many columns, all white.
        if (window.wholeFactor) {
            EXPECT_EQ(fullColumns, int(scale)) << "frame column " << frameX;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, FrameInWindowTest,
    testing::Values(WindowCase{1024, 768, {0, 0, 1024, 768}, true},
                    // As wide as the frame, less high: scaled down, not cut.
                    WindowCase{1024, 600, {112, 0, 800, 600}, false},
                    WindowCase{1366, 768, {171, 0, 1024, 768}, true},
                    WindowCase{2048, 1536, {0, 0, 2048, 1536}, true},
                    // Full screen at 1920 x 1080, and at 2560 x 1600.
                    WindowCase{1920, 1080, {240, 0, 1440, 1080}, false},
                    WindowCase{2560, 1600, {213, 0, 2133, 1600}, false}),
    [](const testing::TestParamInfo<WindowCase>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

}
