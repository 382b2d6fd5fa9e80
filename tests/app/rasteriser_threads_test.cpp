#include "app/rasteriser_threads.h"

#include "tests/support/child_process.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct ThreadsCase {
    const char* what;
    const char* userSetting; // null: LP_NUM_THREADS not set
    int usableCpus;
    const char* expected;    // null: still not set
};

// What LP_NUM_THREADS holds after the choice, in a child limited to that many CPUs.
ChildOutcome choose_in_child(const ThreadsCase& c)
{
    return run_in_child([&] {
        if (c.userSetting)
            setenv("LP_NUM_THREADS", c.userSetting, 1);
        else
            unsetenv("LP_NUM_THREADS");
        cpu_set_t cpus;
        CPU_ZERO(&cpus);
        for (int cpu = 0; cpu < c.usableCpus; ++cpu)
            CPU_SET(cpu, &cpus);
        if (sched_setaffinity(0, sizeof cpus, &cpus) != 0)
            _exit(125);
        choose_rasteriser_threads();
        const char* setting = std::getenv("LP_NUM_THREADS");
        std::fprintf(stderr, "%s", setting ? setting : "(not set)");
        std::fflush(stderr);
        _exit(0);
    });
}

TEST(RasteriserThreads, SetOnlyWhereTheDriverWouldStartMoreAndTheUserHasNotChosen)
{
    const int onlineCpus = int(sysconf(_SC_NPROCESSORS_ONLN));
    const std::string chosen = std::to_string(RasteriserThreads);
    const ThreadsCase cases[] = {
        {"more CPUs than needed", nullptr, RasteriserThreads + 1, chosen.c_str()},
        {"as many CPUs as needed", nullptr, RasteriserThreads, nullptr},
        {"one CPU", nullptr, 1, nullptr},
        {"the user's count", "7", RasteriserThreads + 1, "7"},
        {"the user's empty setting", "", RasteriserThreads + 1, ""},
    };
    for (const ThreadsCase& c : cases) {
        if (c.usableCpus > onlineCpus) {
            std::printf("skipped \"%s\": the machine has %d CPUs\n", c.what, onlineCpus);
            continue;
        }
        ChildOutcome outcome = choose_in_child(c);
        ASSERT_TRUE(outcome.exited) << c.what;
        ASSERT_EQ(outcome.exitStatus, 0) << c.what;
        EXPECT_EQ(outcome.standardError, c.expected ? c.expected : "(not set)") << c.what;
    }
}

}
