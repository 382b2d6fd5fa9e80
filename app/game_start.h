#pragma once
// What the program does once before its frames: the window and the game's data.

// What SDL's entry shim would do: SDL_Quit at exit (the sound system
// starts SDL itself, after the first frame: game/game_data.h).
void start_sdl();

// Opens the window, loads what the menu's first frame shows
// (game/game_data.h) and resets the view. A missing or unreadable file ends
// the process.
void start_game();
