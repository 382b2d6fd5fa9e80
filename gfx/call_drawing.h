#pragma once
// The GL drawing of one sprite or text call, noted or not (gfx/draw_record.h).

#include "gfx/draw_call.h"

// Either kind of sprite call.
void draw_sprite_call(const DrawCall& call);
// A text call, with its bytes.
void draw_text_call(const DrawCall& call, const char* text);
