#pragma once
// What a play frame changes, without what it draws: display_frame's clock,
// keys and sound steps, then the play screen's panning, coins, game-over
// test and, in slot order, every active actor's movement and contact.
void run_play_logic();
