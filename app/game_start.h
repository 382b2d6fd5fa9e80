#pragma once
// What the program does once before its frames: the window and the game's data.

// Opens the window, loads the pictures, the font and the sounds, and resets
// the view. A missing or unreadable file ends the process.
void start_game();
