#include "app/large_blocks.h"

#include <malloc.h>

namespace {

// glibc's own starting threshold.
constexpr int LargeBlockBytes = 128 * 1024;
// A fixed threshold fixes the heap's trimming too, at its start of 128 KiB:
// the frames' own blocks come and go at the heap's top by more than that,
// and trimming them cost hundreds of system calls a second while walking.
// Set to what glibc would have reached after freeing one frame's picture.
constexpr int HeapTopKeptBytes = 4 * 1024 * 1024;

}

void return_freed_large_blocks()
{
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, HeapTopKeptBytes);
}
