#pragma once
// Mesa says on standard error why it cannot set up the GL (an invalid
// GALLIUM_DRIVER, a driver that will not load) as GLUT starts and makes the
// window, and freeglut then fails as if the window were at fault. Standard
// error goes aside meanwhile, so that such a failure can quote the driver;
// once the window exists, what went aside is written out as it came.

#include <string>

// From now on standard error goes aside; without a descriptor to spare, it stays.
void hold_back_gl_driver_words();

// Standard error back, with what went aside written to it.
void release_gl_driver_words();

// Standard error back, and what went aside as one line, its lines joined
// by " ; ", instead of written; empty when nothing was held back.
std::string take_gl_driver_words();
