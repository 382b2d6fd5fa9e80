#pragma once
// The X display the window will open on, asked before GLUT is: without one
// freeglut ends the process with a line of its own and no ERROR.txt.

#include <X11/Xlib.h>

// Connects to DISPLAY and checks that its server offers GLX; when it cannot,
// it ends the game through abort_with_message, naming the display. The
// connection stays open until close_display_check, once the window exists:
// a server that resets when its last client leaves (Xvfb's and xinit's
// default) would otherwise reset between this check and GLUT's own
// connection, which would then fail.
void open_display_check();

// Closes the check's connection; once closed, does nothing.
void close_display_check();

// The check's connection, for what must be asked before the window opens;
// null once closed.
Display* checked_display();
