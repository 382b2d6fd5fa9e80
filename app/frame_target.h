#pragma once
// Where the screens' frame, WindowSize pixels, is drawn, and how it reaches
// the window. Where it can, the place drawn into keeps the last frame's
// pixels, so that a frame that changed little is drawn only where it changed
// (gfx/frame_damage.h):
// - a window of the frame's size on a software renderer: its back buffer,
//   copied to the front where it changed (app/front_copies.h);
// - a window of any other size: a frame buffer of the game's own, scaled
//   into the window by the largest factor that fits (app/frame_place.h), its
//   4:3 kept with black bars, its pixels kept sharp, then swapped;
// - otherwise, or where the GL offers neither: the window, drawn whole and swapped.

#include "gfx/frame_damage.h"

// GLUT's reshape callback: the viewport and the projection span the frame,
// whatever the window's size.
void reshape_window(int width, int height);

// Whether the place the next frame is drawn into still holds every pixel of the last frame drawn.
bool frame_holds_last_drawing();
// Before a frame is drawn: binds the place it is drawn into.
void draw_into_frame();
// After it: the frame, or its parts that changed, into the window.
void show_frame_in_window(const FrameDamage& changes);
