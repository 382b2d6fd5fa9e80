#include "bench/allocation_counter.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

// glibc's own allocator, under the names it exports for programs that
// replace the public ones.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

// Other threads (the driver's rasterisers, the mixer) allocate as they
// please; only the thread that runs the frames is counted.
thread_local bool CountingHere;
AllocationCounts Counts;

void count_heap_allocation()
{
    if (CountingHere)
        ++Counts.heap;
}

}

void start_counting_allocations()
{
    Counts = AllocationCounts{};
    CountingHere = true;
}

AllocationCounts stop_counting_allocations()
{
    CountingHere = false;
    return Counts;
}

extern "C" void* malloc(size_t size)
{
    count_heap_allocation();
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size)
{
    count_heap_allocation();
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* memory, size_t size)
{
    count_heap_allocation();
    return __libc_realloc(memory, size);
}

extern "C" void* memalign(size_t alignment, size_t size)
{
    count_heap_allocation();
    return __libc_memalign(alignment, size);
}

extern "C" void* aligned_alloc(size_t alignment, size_t size)
{
    count_heap_allocation();
    return __libc_memalign(alignment, size);
}

extern "C" int posix_memalign(void** memory, size_t alignment, size_t size)
{
    count_heap_allocation();
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}

// The other forms of new in the C++ library come down to this one.
void* operator new(size_t size)
{
    if (CountingHere)
        ++Counts.cppNew;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
