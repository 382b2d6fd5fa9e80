#pragma once
// The frame clock as the replay tool runs it: the scripted counter
// (tools/replay/scripted_tick_counter.h) reads frame N's time exactly, N / 60 s,
// so frames last 0.016, 0.017, 0.017, ... s and ElapsedMs is N * 1000 / 60
// in whole milliseconds. For programs linked with the scripted clock.

// Frame 0: the counter and ElapsedMs at 0.
void start_paced_clock();
// The next frame's reading, taken by the game's own frame clock.
void advance_paced_clock();
