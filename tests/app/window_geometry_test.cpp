#include "app/frame_place.h"
#include "app/window_fit.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    const char* what;
    int windowWidth, windowHeight;
    FramePlace expected;
};

TEST(FramePlace, TheLargestFrameOfItsShapeCentredBetweenBars)
{
    const PlaceCase cases[] = {
        {"the frame's own size", 1024, 768, {0, 0, 1024, 768}},
        {"twice the frame", 2048, 1536, {0, 0, 2048, 1536}},
        {"wider: bars at the sides", 1366, 768, {171, 0, 1024, 768}},
        {"taller: bars above and below", 1024, 1000, {0, 116, 1024, 768}},
        {"smaller and wider", 800, 400, {133, 0, 533, 400}},
        {"an odd bar is one pixel wider on the right", 1025, 768, {0, 0, 1024, 768}},
        {"full screen on 2560 x 1600", 2560, 1600, {213, 0, 2133, 1600}},
        {"as wide as the GL draws", 16384, 768, {7680, 0, 1024, 768}},
        {"one pixel high", 1024, 1, {511, 0, 1, 1}},
    };
    for (const PlaceCase& c : cases) {
        FramePlace place = place_frame(c.windowWidth, c.windowHeight, 1024, 768);
        EXPECT_EQ(place.x, c.expected.x) << c.what;
        EXPECT_EQ(place.y, c.expected.y) << c.what;
        EXPECT_EQ(place.width, c.expected.width) << c.what;
        EXPECT_EQ(place.height, c.expected.height) << c.what;
    }
}

struct FitCase {
    const char* what;
    WindowExtent screen;
    WindowExtent expected;
};

// The screen less 16 x 48 pixels for a window frame must hold the window.
TEST(WindowFit, AScreenTooSmallGetsTheLargest4To3WindowThatFits)
{
    const FitCase cases[] = {
        {"1280 x 1024 holds the frame", {1280, 1024}, {1024, 768}},
        {"just large enough", {1040, 816}, {1024, 768}},
        {"one pixel too low", {1040, 815}, {1020, 765}},
        {"1366 x 768", {1366, 768}, {960, 720}},
        {"1280 x 720", {1280, 720}, {896, 672}},
        {"1024 x 600", {1024, 600}, {736, 552}},
        {"a tall, narrow screen", {800, 1280}, {784, 588}},
        {"no room at all", {10, 10}, {1024, 768}},
    };
    for (const FitCase& c : cases) {
        WindowExtent fit = fit_window({1024, 768}, c.screen);
        EXPECT_EQ(fit.width, c.expected.width) << c.what;
        EXPECT_EQ(fit.height, c.expected.height) << c.what;
    }
}

}
