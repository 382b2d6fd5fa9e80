#pragma once
// What the program does once before its frames: the window and the game's data.

// What SDL's entry shim would do: SDL_Quit at exit (the sound system
// starts SDL itself, in start_game).
void start_sdl();

// Opens the window, starts the sound bank's system on a thread of its own
// (sound/sound_bank.h), loads what the menu's first frame shows
// (game/game_data.h) and resets the view. A missing or unreadable file ends
// the process.
void start_game();
