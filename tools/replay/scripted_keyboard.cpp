// The replay's keyboard is its script: the window's own key events are not
// listened to, and the snapshot is whatever the script pressed.

#include "platform/glut_keyboard.h"

void attach_keyboard_to_window() {}

void take_keyboard_snapshot(uint8_t snapshot[KeyCodeCount])
{
    read_keyboard_state(snapshot);
}
