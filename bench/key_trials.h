#pragma once
// What the key benchmarks share: naming a key, and the figures of their trials.

#include <X11/Xlib.h>

#include <vector>

// A keysym name, or "#CODE" for an X keycode; 0 when there is no such key.
KeyCode key_code(Display* display, const char* name);

// The value below which that share of the values lie (0.5: the median).
double percentile(std::vector<double> values, double share);
