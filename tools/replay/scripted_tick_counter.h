#pragma once
// The replay's clock: it reads exactly ReplayStartTicks + N * 10^9 / 60
// nanoseconds while frame N runs. The frame clock starts before the command
// line is read, at 0.

#include <cstdint>

extern int64_t ReplayFrame;
extern int64_t ReplayStartTicks; // how long the game has run before the script, 0 unless asked
