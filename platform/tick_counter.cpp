/*
 * Reads the system's monotonic clock as a single count of nanoseconds since its start.
 */
#include "platform/tick_counter.h"

#include <ctime>

int64_t tick_counter_frequency()
{
    return 1000000000;
}

int64_t tick_counter_now()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}
