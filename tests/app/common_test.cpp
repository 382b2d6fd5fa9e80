#include "common/common.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct AbortCase {
    const char* what;
    std::string text;
    std::string errorFileBefore; // empty: no file yet
};

class AbortWithMessageTest : public ::testing::TestWithParam<AbortCase> {};

TEST_P(AbortWithMessageTest, WritesTheTextExactlyAndFails)
{
    const AbortCase& abortCase = GetParam();
    ChildOutcome outcome = run_in_child([&] { abort_with_message(abortCase.text); },
                                        [&] {
                                            if (!abortCase.errorFileBefore.empty())
                                                write_whole_file("ERROR.txt", abortCase.errorFileBefore);
                                        });
    ASSERT_TRUE(outcome.exited) << abortCase.what;
    EXPECT_EQ(outcome.exitStatus, 1) << abortCase.what;
    EXPECT_EQ(outcome.errorFile, abortCase.text) << abortCase.what;
    EXPECT_EQ(outcome.standardError, abortCase.text + "\n") << abortCase.what;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, AbortWithMessageTest,
    ::testing::Values(AbortCase{"a path", "Images/x.jpg", ""},
                      AbortCase{"Latin-1 bytes", "Error FMOD mal cod\xE9 - CodeBlocks \xE7" "a pue.", ""},
                      AbortCase{"an older, longer message is overwritten", "debut.wav",
                                "a much longer message from an earlier run"}));

TEST(FileExists, TellsWhetherAFileCanBeOpened)
{
    ChildOutcome outcome = run_in_child(
        [] {
            bool seen = file_exists("present.txt");
            bool missing = !file_exists("missing.txt");
            bool empty = !file_exists("");
            std::exit(seen && missing && empty ? 0 : 3);
        },
        [] { write_whole_file("present.txt", "x"); });
    EXPECT_EQ(outcome.exitStatus, 0);
}

struct NumberText {
    int32_t number;
    const char* text;
};

class IntToTextTest : public ::testing::TestWithParam<NumberText> {};

TEST_P(IntToTextTest, WritesTheDecimalForm)
{
    EXPECT_EQ(int_to_text(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, IntToTextTest,
                         ::testing::Values(NumberText{0, "0"}, NumberText{4, "4"}, NumberText{-1, "-1"},
                                           NumberText{1000, "1000"}, NumberText{INT32_MAX, "2147483647"},
                                           NumberText{INT32_MIN, "-2147483648"}));

}
