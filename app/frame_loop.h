#pragma once
// The window and the frame loop: one display callback per frame runs the
// clock, the keyboard, the sound channels and the current screen.

#include <cstdint>
#include <string>

struct WindowSizeRecord {
    int32_t width;  // the frame the projection spans, fixed at creation
    int32_t height;
};

extern WindowSizeRecord WindowSize;

void create_window(WindowSizeRecord& size, int width, int height, const std::string& title);
void reshape_window(int width, int height);
void display_frame();
void run_current_screen();
