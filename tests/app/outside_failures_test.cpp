// Failures that start outside our code: memory that runs out, a standard
// error whose reader has gone. Each ends the child the game's way: status 1,
// the text in ERROR.txt, never a signal.

#include "app/allocation_failure.h"
#include "app/broken_pipes.h"
#include "common/common.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstddef>
#include <new>

namespace {

void expect_ended_with(const ChildOutcome& outcome, const std::string& text)
{
    ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.errorFile, text);
}

bool under_address_sanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

TEST(AllocationFailure, EndsThroughErrorTxtWithAFixedText)
{
    // The sanitizer's allocator reports a failed allocation itself and never calls the handler.
    if (under_address_sanitizer())
        GTEST_SKIP() << "the address sanitizer handles failed allocations";
    ChildOutcome outcome = run_in_child([] {
        end_on_allocation_failure();
        // A call of the function itself, which the compiler may not leave out as it may a new-expression.
        ::operator delete(::operator new(size_t(1) << 62));
    });
    expect_ended_with(outcome, AllocationFailureText);
    EXPECT_EQ(outcome.standardError, std::string(AllocationFailureText) + "\n");
}

TEST(AbortWithFixedMessage, ReplacesWhatStandsAtErrorTxt)
{
    ChildOutcome outcome = run_in_child([] { abort_with_fixed_message("Allocation impossible"); },
                                        [] { write_whole_file("ERROR.txt", "an older and much longer message"); });
    expect_ended_with(outcome, "Allocation impossible");
    EXPECT_EQ(outcome.standardError, "Allocation impossible\n");
}

// Standard error is a pipe whose reader has gone: the message still reaches ERROR.txt.
TEST(BrokenPipes, AWriteToAPipeWithoutReaderOnlyFails)
{
    ChildOutcome outcome = run_in_child([] {
        ignore_broken_pipes();
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            _exit(3);
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDERR_FILENO);
        abort_with_message("Images/Bloc3.jpg");
    });
    expect_ended_with(outcome, "Images/Bloc3.jpg");
}

}
