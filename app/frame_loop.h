#pragma once
// The frame loop: one display callback per frame runs the clock, the
// keyboard and its actions, the sound channels, the full screen asked for
// and the current screen, whose picture goes to the window only when it
// differs from what the window shows.

void display_frame();
// The screen that Screen names, then back to the menu and quit (Escape and F2 by default).
void run_current_screen();
