/*
 * GLUT callbacks turn the window's key events into virtual-key codes for the shared keyboard
 * state. Taking a snapshot drains the pending position events, lets every key go if one is held
 * while the focus is elsewhere, and then copies the state out.
 */
#include "platform/glut_keyboard.h"

#include "platform/key_positions.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

bool ctrl_held()
{
    // GLUT knows the modifiers only while an input callback runs, so call this from the handlers
    // alone.
    return (glutGetModifiers() & GLUT_ACTIVE_CTRL) != 0;
}

void on_key_down(unsigned char character, int, int)
{
    // The window's own key for full screen: it is no Enter for the game.
    if (character == '\r' && (glutGetModifiers() & GLUT_ACTIVE_ALT)) {
        glutFullScreenToggle();
        return;
    }
    keyboard_key_down(virtual_key_from_character(character, ctrl_held()));
}

void on_key_up(unsigned char character, int, int)
{
    keyboard_character_up(character, ctrl_held());
}

void on_special_down(int key, int, int)
{
    keyboard_key_down(virtual_key_from_special(key));
}

void on_special_up(int key, int, int)
{
    keyboard_key_up(virtual_key_from_special(key));
}

bool any_key_down()
{
    // The toggle bit outlives the release: a key pressed once and let go reads 0x01, which must
    // not count as held.
    uint8_t state[KeyCodeCount];
    read_keyboard_state(state);
    for (uint8_t key : state)
        if (key & KeyDownBit)
            return true;
    return false;
}

bool pointer_inside(Display* display, Window window)
{
    Window root, child;
    int rootX, rootY, x, y;
    unsigned int buttons;
    // Fails when the pointer is on another screen, where x and y mean nothing.
    if (!XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &buttons))
        return false;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    return x >= 0 && y >= 0 && x < attributes.width && y < attributes.height;
}

bool window_has_focus(Display* display, Window window)
{
    Window focus;
    int revert;
    XGetInputFocus(display, &focus, &revert);
    if (focus == window)
        return true;
    // With no window manager the keyboard follows the pointer.
    if (focus == PointerRoot)
        return pointer_inside(display, window);
    return false;
}

}

void attach_keyboard_to_window()
{
    glutIgnoreKeyRepeat(1);
    glutKeyboardFunc(on_key_down);
    glutKeyboardUpFunc(on_key_up);
    glutSpecialFunc(on_special_down);
    glutSpecialUpFunc(on_special_up);
    // Needs the window's GL context current, since it takes its display and window from there.
    watch_key_positions();
}

void take_keyboard_snapshot(uint8_t snapshot[KeyCodeCount])
{
    // Comes before the focus test, so that a press still queued is let go too.
    read_key_positions();
    // Only worth a round trip to the X server while something is held.
    if (any_key_down()) {
        Display* display = glXGetCurrentDisplay();
        Window window = glXGetCurrentDrawable();
        if (display && window && !window_has_focus(display, window))
            keyboard_release_all();
    }
    read_keyboard_state(snapshot);
}
