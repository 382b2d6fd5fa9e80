#pragma once
// The game in a benchmark: started once, from the build folder, with a clock
// that advances exactly 1/60 s a frame and a keyboard the benchmark presses.
// The frame pacer is never started, so frames follow one another unslept.

// Starts SDL and the game (window, pictures, font, sounds) once per process.
void open_game_session();

// From whatever screen: back to the menu, then "New Game" with Enter, as a
// player would choose it. Its frame is the first play frame.
void start_new_game();

// Before each play frame: the player walks right (D held), and a new game
// starts every few seconds of play or once the first stage is left or lost.
void keep_playing_first_stage();

// One frame of the game as its loop runs it, with the clock a frame further on.
void run_game_frame();

// The window events that the game's loop handles between two frames.
void handle_window_events();
