#pragma once
// The replay's clock: it reads 0 when the frame clock starts and exactly
// frame N's time, N * 10^9 / 60 nanoseconds, while frame N runs.

#include <cstdint>

extern int64_t ReplayFrame;
