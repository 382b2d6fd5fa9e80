#pragma once
// A frame's sprites and texts held back: while a record is open, what the
// screens ask gfx/ to draw is noted here instead of going to the GL, so that
// a frame showing exactly what the window shows already costs no drawing,
// and one that differs from it in a few places is drawn only there.

#include "gfx/draw_call.h"
#include "gfx/frame_damage.h"

// From now until the record is drawn or dropped, sprites and texts are noted.
void open_draw_record();
// Draws the call at once, or notes it, with its text's bytes, while a record is open.
void draw_or_note(DrawCall call, const char* text = nullptr);
// Where the open record's pixels may differ from the last drawn record's:
// the areas of every call that differs between them, the whole frame before
// any record was drawn. None when both ask for exactly the same.
FrameDamage noted_changes();
// Draws the open record's calls in order within the damage, the whole frame
// when it is whole, over a clear or the background's kept copy
// (gfx/background_copy.h); keeps them as the last drawn and closes the
// record. Outside the damage the frame's pixels must be those of the last
// record drawn.
void draw_noted_calls(const FrameDamage& within);
// Closes the open record without drawing anything.
void drop_draw_record();
