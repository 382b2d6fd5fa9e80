#pragma once
// The frame loop: one display callback per frame runs the clock, the
// keyboard, the sound channels and the current screen, whose picture goes
// to the window only when it differs from what the window shows.

void display_frame();
// The screen that Screen names, then Escape back to the menu and F2 to quit.
void run_current_screen();
