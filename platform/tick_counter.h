#pragma once
// A monotonic tick counter and its rate. The real one reads the system's
// monotonic clock; tests and the replay tool link a counter of their own.

#include <cstdint>

int64_t tick_counter_frequency();
int64_t tick_counter_now();
