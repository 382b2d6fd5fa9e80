#include "app/gl_driver_words.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What the driver says while held back is either quoted, as one line, or
// written out as it came once the window exists; nothing is lost or doubled.
TEST(GlDriverWords, AreTakenAsOneLineOrWrittenOutAsTheyCame)
{
    ChildOutcome outcome = run_in_child([] {
        hold_back_gl_driver_words();
        std::fputs("libGL error: first\nlibGL error: second\n", stderr);
        const std::string taken = take_gl_driver_words();
        std::fprintf(stderr, "taken: %s\n", taken.c_str());
        hold_back_gl_driver_words();
        std::fputs("a warning\n", stderr);
        release_gl_driver_words();
        std::fprintf(stderr, "nothing held: [%s]\n", take_gl_driver_words().c_str());
        std::exit(0);
    });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(outcome.standardError,
              "taken: libGL error: first ; libGL error: second\na warning\nnothing held: []\n");
}

}
