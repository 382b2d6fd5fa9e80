#pragma once
// A tick counter the test sets by hand, linked in place of the real one.

#include <cstdint>

extern int64_t ControlledTicks;
extern int64_t ControlledTicksPerSecond;
