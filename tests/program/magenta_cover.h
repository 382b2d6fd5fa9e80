#pragma once
// A window of another program lying over the game: magenta, so that any
// pixel of it left in the game's window shows, and override-redirect, so
// that it lies exactly where asked whatever the window manager. Unmapped.

#include <X11/Xlib.h>

Window make_magenta_cover(Display* display, int x, int y, unsigned width, unsigned height);
