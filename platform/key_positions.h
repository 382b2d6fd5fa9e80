#pragma once
// Keys read by their place on the keyboard as well as by their character, so
// that a key stands for the same virtual key on every layout. Which places
// count, and for which keys, is set from above (controls/key_bindings.h);
// none do until then. The places are X keycodes of the evdev map, which
// every Linux X server and XWayland use.

// The place keycode now stands for the virtual key code; 0 takes it back.
void set_key_position(int keycode, int code);
// The virtual-key code a keycode stands for by its place; 0 for the others.
int virtual_key_from_position(int keycode);

// Listens to the current GL window's key events on a connection of its own:
// the window's own connection is GLUT's, which hands on characters only.
void watch_key_positions();
// Feeds the keyboard state the key events seen since the last call. A key
// whose own character already stands for the same virtual key (Q, D and Z
// on a French layout, D on QWERTY) is left to the character path.
void read_key_positions();
