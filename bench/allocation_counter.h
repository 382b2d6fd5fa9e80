#pragma once
// Counts heap allocations made on one thread while counting is on: every
// malloc-family call (the game's, the C++ library's and the GL driver's) and,
// among them, the C++ operator new calls.

#include <cstdint>

struct AllocationCounts {
    uint64_t heap;      // malloc, calloc, realloc, aligned allocations
    uint64_t cppNew;    // operator new (also counted in heap)
};

// Starts counting on the calling thread only, from zero.
void start_counting_allocations();
// Stops counting and returns what was counted since the start.
AllocationCounts stop_counting_allocations();
