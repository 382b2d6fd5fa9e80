#include "app/rasteriser_threads.h"

#include <sched.h>

#include <cstdlib>
#include <string>

namespace {

// The CPUs this process may run on, as the driver counts them.
int usable_cpu_count()
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0)
        return 1;
    return CPU_COUNT(&cpus);
}

}

void choose_rasteriser_threads()
{
    if (std::getenv("LP_NUM_THREADS") || usable_cpu_count() <= RasteriserThreads)
        return;
    setenv("LP_NUM_THREADS", std::to_string(RasteriserThreads).c_str(), 0);
}
