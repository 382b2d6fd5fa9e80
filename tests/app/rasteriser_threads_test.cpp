/*
 * Each case sets or clears LP_NUM_THREADS in a child process, makes the choice there and lets the
 * child print the variable to standard error, which the parent compares with the expected text.
 * Working in a child keeps every change of the environment out of the test process and the later
 * cases.
 */
#include "app/rasteriser_threads.h"

#include "tests/support/child_process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct ThreadsCase {
    const char* what;
    const char* userSetting; // null: LP_NUM_THREADS not set
    std::string expected;
};

// What LP_NUM_THREADS holds after the choice, in a child of its own.
ChildOutcome choose_in_child(const ThreadsCase& c)
{
    return run_in_child([&] {
        // An empty string is not null, so that case sets the variable to an empty value instead of
        // clearing it.
        if (c.userSetting)
            setenv("LP_NUM_THREADS", c.userSetting, 1);
        else
            unsetenv("LP_NUM_THREADS");
        choose_rasteriser_threads();
        const char* setting = std::getenv("LP_NUM_THREADS");
        std::fprintf(stderr, "%s", setting ? setting : "(not set)");
        std::fflush(stderr);
        _exit(0);
    });
}

TEST(RasteriserThreads, ChosenUnlessTheUserHasChosen)
{
    const ThreadsCase cases[] = {
        {"not set", nullptr, std::to_string(RasteriserThreads)},
        {"the user's count", "7", "7"},
        {"the user's empty setting", "", ""},
    };
    for (const ThreadsCase& c : cases) {
        ChildOutcome outcome = choose_in_child(c);
        ASSERT_TRUE(outcome.exited) << c.what;
        ASSERT_EQ(outcome.exitStatus, 0) << c.what;
        EXPECT_EQ(outcome.standardError, c.expected) << c.what;
    }
}

}
