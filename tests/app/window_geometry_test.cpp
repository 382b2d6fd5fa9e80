/*
 * Checks the arithmetic that puts a 4:3 frame on a desktop: where the frame lies in a window,
 * which window pixels an area of it covers, how large a window fits a screen and what scale the
 * desktop asks for. The functions are called with plain numbers and texts, so no window or display
 * is opened here. Each test walks a table or a set of combinations and names the failing case in
 * its message.
 */
#include "app/desktop_settings.h"
#include "app/presenting/frame_place.h"
#include "app/presenting/window_fit.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// expected lists x, y, width and height, with x and y the widths of the left and lower or upper
// bar.
struct PlaceCase {
    const char* what;
    int windowWidth, windowHeight;
    FramePlace expected;
};

TEST(FramePlace, TheLargestFrameOfItsShapeCentredBetweenBars)
{
    // The tighter side sets the scale, and fractions are dropped. For 800 x 400 the height
    // decides: 400 * 1024 / 768 gives a width of 533, and half of the 267 left over gives x = 133,
    // which leaves 134 on the right. In a window one pixel high the width comes to 1, not 0.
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

// The frame column or row a window column or row shows when the frame is
// scaled into its place with nearest filtering: the one under its centre.
int64_t shown_frame_pixel(int window, int placeStart, int placeSide, int frameSide)
{
    // For example, in a place that starts at 213 and is 2133 wide, window column 213 gives 0.5 *
    // 1024 / 2133, about 0.24, so frame column 0. The cast drops the fraction, which is rounding
    // down as long as the pixel lies inside the place.
    return int64_t((double(window) + 0.5 - placeStart) * frameSide / placeSide);
}

// Compares window_pixels_of with a count made pixel by pixel. The result may be a little too
// large, but a pixel left out would keep showing the old frame if only that area were redrawn.
TEST(FramePlace, AFrameAreasWindowPixelsAreAllThatShowItAndLittleMore)
{
    const FramePlace places[] = {
        {0, 0, 1024, 768}, {0, 0, 2048, 1536}, {213, 0, 2133, 1600}, {0, 0, 736, 552}, {171, 0, 1024, 768}};
    // Areas are left, bottom, right, top, with the right and top edges excluded. Besides the whole
    // frame and an inner part there are strips at the edges, down to a single pixel in a corner,
    // where rounding could reach outside the place.
    const PixelArea areas[] = {{0, 0, 1024, 768}, {199, 89, 252, 191}, {0, 700, 3, 768}, {1023, 0, 1024, 1}};
    for (const FramePlace& place : places) {
        for (const PixelArea& area : areas) {
            PixelArea window = window_pixels_of(place, area, 1024, 768);
            // Columns and rows follow the same rule, so each is checked as one side with its own
            // start, length and frame size.
            struct Side {
                int from, to, windowFrom, windowTo, placeStart, placeSide, frameSide;
            };
            const Side sides[] = {
                {area.left, area.right, window.left, window.right, place.x, place.width, 1024},
                {area.bottom, area.top, window.bottom, window.top, place.y, place.height, 768},
            };
            for (const Side& side : sides) {
                int showing = 0;
                for (int pixel = side.placeStart; pixel < side.placeStart + side.placeSide; ++pixel) {
                    int64_t shown = shown_frame_pixel(pixel, side.placeStart, side.placeSide, side.frameSide);
                    if (shown < side.from || shown >= side.to)
                        continue;
                    showing += 1;
                    EXPECT_TRUE(pixel >= side.windowFrom && pixel < side.windowTo)
                        << "window pixel " << pixel << " of a place " << place.width << " wide";
                }
                // Even with its extra pixels, the area must not reach into the bars.
                EXPECT_GE(side.windowFrom, side.placeStart);
                EXPECT_LE(side.windowTo, side.placeStart + side.placeSide);
                // The scaled extent, a pixel of rounding and a pixel more each way.
                EXPECT_LE(side.windowTo - side.windowFrom, showing + 4) << "a place " << place.width << " wide";
            }
        }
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
    // For 1040 x 815, taking off the allowance leaves 1024 x 767. 767 holds 255 whole steps of 3,
    // so the window is 255 * 4 by 255 * 3, or 1020 x 765: its shape stays exactly 4:3. Where
    // nothing is left, as on 10 x 10, the wanted size comes back unchanged.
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

// A window twice the frame where it fits, the largest 4:3 that fits where not.
TEST(WindowFit, AtTwiceTheScaleAScreenThatHoldsItGetsTwiceTheFrame)
{
    // 2560 x 1440 leaves 2544 x 1392; the height holds 464 steps of 3, which gives 1856 x 1392.
    const FitCase cases[] = {
        {"2560 x 1600 holds it", {2560, 1600}, {2048, 1536}},
        {"3840 x 2160 holds it", {3840, 2160}, {2048, 1536}},
        {"2560 x 1440 does not", {2560, 1440}, {1856, 1392}},
    };
    for (const FitCase& c : cases) {
        WindowExtent fit = fit_window({2048, 1536}, c.screen);
        EXPECT_EQ(fit.width, c.expected.width) << c.what;
        EXPECT_EQ(fit.height, c.expected.height) << c.what;
    }
}

// A null resources or gdkScale stands for a setting that is not there.
struct ScaleCase {
    const char* what;
    const char* resources;
    const char* gdkScale;
    int expected;
};

TEST(DesktopScale, ComesFromGdkScaleOrElseFromXftDpi)
{
    // The dpi is divided by 96 and rounded down, so 144 gives 1 and 288 gives 3, and the result
    // stays between 1 and 8. A usable GDK_SCALE goes first, even when it is the smaller; an empty
    // one counts as not set and leaves the choice to Xft.dpi. The resource name must start its
    // line, so Foo.Xft.dpi does not match.
    const ScaleCase cases[] = {
        {"no settings", nullptr, nullptr, 1},
        {"96 dpi", "Xft.dpi:\t96\n", nullptr, 1},
        {"144 dpi is not yet twice", "Xft.dpi:\t144\n", nullptr, 1},
        {"192 dpi", "Xft.dpi:\t192\n", nullptr, 2},
        {"192 dpi among other resources", "Xcursor.size:\t48\nXft.dpi:\t192\nXft.hinting:\t1\n", nullptr, 2},
        {"288 dpi", "Xft.dpi: 288", nullptr, 3},
        {"another resource's dpi", "Foo.Xft.dpi:\t192\n", nullptr, 1},
        {"a dpi below 96", "Xft.dpi:\t72\n", nullptr, 1},
        {"a dpi that is no number", "Xft.dpi:\tlarge\n", nullptr, 1},
        {"GDK_SCALE=2", nullptr, "2", 2},
        {"GDK_SCALE over Xft.dpi", "Xft.dpi:\t192\n", "1", 1},
        {"GDK_SCALE empty", "Xft.dpi:\t192\n", "", 2},
        {"GDK_SCALE not whole", nullptr, "1.5", 1},
        {"GDK_SCALE zero", nullptr, "0", 1},
        {"GDK_SCALE absurd", nullptr, "1000", 1},
        {"Xft.dpi absurd", "Xft.dpi:\t1e9\n", nullptr, 8},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(scale_from_settings(c.resources, c.gdkScale), c.expected) << c.what;
}

}
