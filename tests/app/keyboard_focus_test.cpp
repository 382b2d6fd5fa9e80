// Gtest first: X11's macros (None, Bool, ...) clash with its names.
#include <gtest/gtest.h>

#include "platform/glut_keyboard.h"
#include "platform/keyboard_state.h"
#include "tests/support/gl_test_window.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

// The window's own X connection and window, to move the keyboard focus.
class KeyboardFocusTest : public ::testing::Test {
protected:
    // The display and drawable come from the current GL context, so the window has to be open
    // before they are asked for.
    void SetUp() override
    {
        open_test_window();
        display = glXGetCurrentDisplay();
        window = glXGetCurrentDrawable();
        ASSERT_NE(display, nullptr);
        keyboard_release_all();
    }

    void give_focus_to(Window target)
    {
        XSetInputFocus(display, target, RevertToNone, CurrentTime);
        // Waits until the server has handled the focus change; otherwise the request could still
        // be queued when the next snapshot is taken.
        XSync(display, False);
    }

    Display* display = nullptr;
    Window window = 0;
};

TEST_F(KeyboardFocusTest, HeldKeysStayDownWhileTheWindowHasTheKeyboard)
{
    give_focus_to(window);
    keyboard_key_down(VirtualKey::D);
    uint8_t snapshot[KeyCodeCount];
    take_keyboard_snapshot(snapshot);
    EXPECT_TRUE(snapshot[VirtualKey::D] & KeyDownBit);
}

// With the focus on None no window gets key events, so the releases of D and Right would not
// arrive. Taking the snapshot has to let go of both keys by itself.
TEST_F(KeyboardFocusTest, HeldKeysAreReleasedWhenTheWindowLosesTheKeyboard)
{
    give_focus_to(window);
    keyboard_key_down(VirtualKey::D);
    keyboard_key_down(VirtualKey::Right);
    give_focus_to(None);

    uint8_t snapshot[KeyCodeCount];
    take_keyboard_snapshot(snapshot);
    EXPECT_FALSE(snapshot[VirtualKey::D] & KeyDownBit);
    EXPECT_FALSE(snapshot[VirtualKey::Right] & KeyDownBit);
    // Hands the focus back, so that later tests do not start without the keyboard.
    give_focus_to(window);
}

}
