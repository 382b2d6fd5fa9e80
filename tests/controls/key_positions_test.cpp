// Gtest first: X11's macros (None, Bool, ...) clash with its names.
#include <gtest/gtest.h>

#include "controls/actions.h"
#include "controls/key_bindings.h"
#include "controls/keyboard.h"
#include "platform/glut_keyboard.h"
#include "tests/support/gl_test_window.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <thread>

namespace {

// Raw keycodes sent with XTest to the focused test window, read back through
// GLUT's callbacks and the keys by position, under this X server's default
// US map: 38 types "a", 24 "q", 40 "d", 25 "w".
class KeyPositionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        open_test_window();
        display = glXGetCurrentDisplay();
        bind_keys(DefaultActionKeys);
        // gtest builds a new fixture object for each test, so only a static remembers that the
        // keyboard is attached already; attaching runs once per process.
        static bool attached = false;
        if (!attached) {
            attach_keyboard_to_window();
            attached = true;
        }
        // XTest's key events go to whatever has the focus. XSync waits until the server has
        // handled the request, so the first key sent cannot overtake it.
        XSetInputFocus(display, glXGetCurrentDrawable(), RevertToNone, CurrentTime);
        XSync(display, False);
        keyboard_release_all();
        take_snapshot();
    }

    void send(int keycode, bool down)
    {
        XTestFakeKeyEvent(display, unsigned(keycode), down, CurrentTime);
        XSync(display, False);
    }

    // Both connections have had time to see what was sent: GLUT's events are
    // handled and the snapshot reads the keys by position.
    void take_snapshot()
    {
        // glutMainLoopEvent handles what is pending and returns, so a single call could run before
        // the event arrives. Ten rounds with sleeps of 5 ms give it at least 50 ms.
        for (int round = 0; round < 10; ++round) {
            glutMainLoopEvent();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        take_keyboard_snapshot(snapshot);
    }

    bool down(int code) const { return snapshot[code] & KeyDownBit; }
    uint8_t toggle(int code) const { return snapshot[code] & KeyToggleBit; }

    Display* display = nullptr;
    uint8_t snapshot[KeyCodeCount] = {};
};

struct PlaceCase {
    const char* what;
    int keycode;
    std::initializer_list<int> codesDown;
};

TEST_F(KeyPositionsTest, EachKeyReadsByItsLetterAndTheFrenchLeftHandKeysByTheirPlaceToo)
{
    const PlaceCase cases[] = {
        {"A, where the French Q is", 38, {'A', VirtualKey::Q}},
        {"Q, by its letter alone", 24, {VirtualKey::Q}},
        {"D, the same key on both layouts", 40, {VirtualKey::D}},
        {"W, where the French Z is", 25, {'W', VirtualKey::Z}},
    };
    for (const PlaceCase& c : cases) {
        send(c.keycode, true);
        take_snapshot();
        for (int code : {int('A'), int('W'), VirtualKey::Q, VirtualKey::D, VirtualKey::Z}) {
            // Keycode 38 must turn on 'A' by its letter and Q by its place while W, D and Z stay
            // up; 24 must turn on Q and nothing else.
            bool expected = std::find(c.codesDown.begin(), c.codesDown.end(), code) != c.codesDown.end();
            EXPECT_EQ(down(code), expected) << c.what << ": key " << code;
        }
        send(c.keycode, false);
        take_snapshot();
        for (int code : c.codesDown)
            EXPECT_FALSE(down(code)) << c.what << ": key " << code << " let go";
    }
}

TEST_F(KeyPositionsTest, ATapOfAKeyReadThroughBothPathsFlipsTheToggleOnce)
{
    // On the US map the key at the French D's place types "d" too.
    uint8_t before = toggle(VirtualKey::D);
    // Press and release both precede the snapshot, so the down bit is clear again and only the
    // toggle bit records the tap. Were the key counted once by letter and once by place, the
    // toggle would flip twice, say 0 to 1 to 0, and equal its old value.
    send(40, true);
    send(40, false);
    take_snapshot();
    EXPECT_FALSE(down(VirtualKey::D));
    EXPECT_NE(toggle(VirtualKey::D), before) << "one press, not two";

    before = toggle(VirtualKey::Q);
    send(38, true);
    send(38, false);
    take_snapshot();
    EXPECT_NE(toggle(VirtualKey::Q), before) << "the key at the French Q's place, tapped";
}

TEST_F(KeyPositionsTest, TwoKeysForOneVirtualKeyHoldItUntilBothAreUp)
{
    // 38 holds Q by its place and 24 by its letter, so letting go of 38 alone must not let go of
    // Q.
    send(38, true);
    send(24, true);
    take_snapshot();
    uint8_t pressed = toggle(VirtualKey::Q);
    EXPECT_TRUE(down(VirtualKey::Q));
    send(38, false);
    take_snapshot();
    EXPECT_TRUE(down(VirtualKey::Q)) << "Q still holds it";
    send(24, false);
    take_snapshot();
    EXPECT_FALSE(down(VirtualKey::Q));
    EXPECT_EQ(toggle(VirtualKey::Q), pressed) << "the second key was no new press";
}

TEST_F(KeyPositionsTest, TheKeysAtTheFrenchPlacesWalkAndJumpTillTheirActionsAreRebound)
{
    reset_keyboard(FrameClock);
    send(38, true);
    take_snapshot();
    // The order matters: the snapshot lets GLUT deliver the key, the poll counts the frame, and
    // read_actions must run before action_held is asked.
    poll_keyboard(FrameClock);
    read_actions();
    EXPECT_TRUE(action_held(WalkLeft)) << "A on the US map, at the French Q's place";
    send(38, false);
    take_snapshot();

    // Moving WalkLeft to J takes that action away from Q, so keycode 38 must stop walking although
    // it still reads as 'A'.
    ActionKeyCodes keys = DefaultActionKeys;
    keys[WalkLeft] = 'J';
    bind_keys(keys);
    send(38, true);
    take_snapshot();
    poll_keyboard(FrameClock);
    read_actions();
    EXPECT_FALSE(action_held(WalkLeft)) << "the place of a key that gave way";
    EXPECT_TRUE(down('A')) << "the key still types its own letter";
    send(38, false);
    take_snapshot();
    // The bindings outlive the test; another suite in the same process would otherwise start with
    // J for WalkLeft.
    bind_keys(DefaultActionKeys);
}

}
