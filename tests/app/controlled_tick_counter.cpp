/*
 * Answers the tick counter calls from two globals, so time moves only when a test writes them.
 */
#include "tests/app/controlled_tick_counter.h"

#include "platform/tick_counter.h"

int64_t ControlledTicks;
int64_t ControlledTicksPerSecond = 1000000000;

int64_t tick_counter_frequency()
{
    return ControlledTicksPerSecond;
}

int64_t tick_counter_now()
{
    return ControlledTicks;
}
