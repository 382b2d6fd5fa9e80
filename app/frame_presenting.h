#pragma once
// A frame goes to the window only when it differs from the one the window
// shows: the screens' drawing is noted first (gfx/draw_record.h), then drawn
// and swapped, or dropped. A window that lost its picture, or changed size,
// is drawn again in the next frame whatever that frame holds.

// Before the current screen runs: its sprites and texts are noted, not drawn.
void begin_frame_drawing();
// After it: clears, draws and swaps the frame unless the window shows it already.
void present_frame_if_changed();
// The window no longer shows the last frame presented (exposed, resized).
void window_lost_its_frame();
