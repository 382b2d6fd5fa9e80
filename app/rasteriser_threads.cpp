/*
 * Sets LP_NUM_THREADS, which Mesa's llvmpipe reads, unless the environment already defines it,
 * even as empty.
 */
#include "app/rasteriser_threads.h"

#include <cstdlib>
#include <string>

void choose_rasteriser_threads()
{
    if (!std::getenv("LP_NUM_THREADS"))
        setenv("LP_NUM_THREADS", std::to_string(RasteriserThreads).c_str(), 0);
}
