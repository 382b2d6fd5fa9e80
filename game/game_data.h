#pragma once
// The game's pictures, font and sounds, read in two steps so that the menu
// shows before the rest is read: what its first frame shows, then, right
// after that frame, everything else. A missing or unreadable file ends the
// process either way, before play can begin.

// Before the window opens: starts reading the menu's background picture on
// a thread of its own, so that it is decoded while the window opens.
void start_reading_first_frame_data();

// The menu's background picture and the game's font, with the glyphs of
// the characters the game's texts are written in.
void load_first_frame_data();

// Once, and after load_first_frame_data: the sound bank's system started
// on a thread of its own (sound/sound_bank.h), the menu's picture with its
// fixed texts, the font's other glyphs, the pictures of play and the sounds,
// which wait for that start; a failed start ends the process there. Later
// calls do nothing.
void load_rest_of_game_data();
