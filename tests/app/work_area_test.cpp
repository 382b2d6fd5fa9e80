// Gtest first: X11's macros (None, Bool, ...) clash with its names.
#include <gtest/gtest.h>

#include "app/window_fit.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// The window opens by the room that the X server of this test's own
// (1280 x 1024) offers, as a window manager would say it.
class WorkAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        workArea = XInternAtom(display, "_NET_WORKAREA", False);
    }
    void TearDown() override
    {
        XDeleteProperty(display, DefaultRootWindow(display), workArea);
        XCloseDisplay(display);
    }

    void set_work_area(long width, long height)
    {
        long area[4] = {0, 32, width, height};
        XChangeProperty(display, DefaultRootWindow(display), workArea, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(area), 4);
        XSync(display, False);
    }

    Display* display = nullptr;
    Atom workArea = 0;
};

TEST_F(WorkAreaTest, WithoutAWindowManagerTheWholeScreenIsTheRoom)
{
    WindowExtent opening = opening_window_size({1024, 768});
    EXPECT_EQ(opening.width, 1024);
    EXPECT_EQ(opening.height, 768);
}

TEST_F(WorkAreaTest, AWorkAreaThatCannotHoldTheFrameGivesASmallerWindow)
{
    // 1280 x 700 less the allowance for a window frame: 1264 x 652.
    set_work_area(1280, 700);
    WindowExtent opening = opening_window_size({1024, 768});
    EXPECT_EQ(opening.width, 868);
    EXPECT_EQ(opening.height, 651);

    set_work_area(1280, 992);
    opening = opening_window_size({1024, 768});
    EXPECT_EQ(opening.width, 1024) << "a panel that leaves room changes nothing";
}

}
