#pragma once
// Walk left, walk right and jump by the key's place on the keyboard as well
// as by its letter: the keys that type Q, D and Z on a French layout (A, D
// and W on QWERTY and QWERTZ) do so on every layout. The places are X
// keycodes of the evdev map, which every Linux X server and XWayland use.

// Evdev keycodes of the places: AC01, AC03 and AD02.
constexpr int WalkLeftKeycode = 38;
constexpr int WalkRightKeycode = 40;
constexpr int JumpKeycode = 25;

// The virtual-key code a keycode stands for by its place; 0 for the others.
int virtual_key_from_position(int keycode);

// Listens to the current GL window's key events on a connection of its own:
// the window's own connection is GLUT's, which hands on characters only.
void watch_key_positions();
// Feeds the keyboard state the key events seen since the last call. A key
// whose own character already stands for the same virtual key (Q, D and Z
// on a French layout, D on QWERTY) is left to the character path.
void read_key_positions();
