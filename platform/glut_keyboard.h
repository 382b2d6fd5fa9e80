#pragma once
// Feeds the keyboard state from the current GLUT window's key events.

// Registers the keyboard, keyboard-up, special and special-up callbacks on the
// current window, turns key repeat off and watches the keys read by their
// place (platform/key_positions.h). Alt+Enter toggles full screen and does
// not reach the game as Enter.
void attach_keyboard_to_window();

#include "platform/keyboard_state.h"

// The keyboard state as of the events handled so far, the keys by their
// place included. A key released while
// another window has the keyboard never reaches us, so held keys are let go
// as soon as the window is seen without the focus.
void take_keyboard_snapshot(uint8_t snapshot[KeyCodeCount]);
