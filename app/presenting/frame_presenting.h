#pragma once
// A frame goes to the window only when it differs from the one the window
// shows: the screens' drawing is noted first (gfx/draw_record.h), then drawn
// where it changed and copied to the window, or dropped. A window that lost
// its picture, or changed size, gets the frame again in the next frame
// whatever that frame holds.

// Before the current screen runs: its sprites and texts are noted, not drawn.
void begin_frame_drawing();
// After it: draws what changed and swaps, unless the window shows the frame already.
void present_frame_if_changed();
// The window no longer shows the last frame presented (exposed, resized).
void window_lost_its_frame();
