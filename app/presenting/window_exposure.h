#pragma once
// Word of every Expose event of the window's X connection: freeglut answers
// one with the same redisplay that the frame loop asks for every frame, so
// nothing else tells the game that the window lost its pixels.

// Calls exposed for each Expose event that Xlib reads on the current GL
// context's display, before freeglut handles it. Call once the window exists.
void call_on_window_exposure(void (*exposed)());
