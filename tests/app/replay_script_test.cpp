#include "tools/replay/replay_options.h"
#include "tools/replay/replay_script.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

uint32_t keys(std::initializer_list<const char*> names)
{
    uint32_t mask = 0;
    for (const char* name : names)
        for (int i = 0; i < ReplayKeyCount; ++i)
            if (std::string(name) == ReplayKeys[i].name)
                mask |= 1u << i;
    return mask;
}

struct ScriptLine {
    std::string line;
    ReplayLine kind;
    int64_t frames;
    uint32_t heldKeys;
};

class ReplayScriptTest : public ::testing::TestWithParam<ScriptLine> {};

TEST_P(ReplayScriptTest, ReadsOneStep)
{
    const ScriptLine& expected = GetParam();
    ReplayStep step{-1, 0xFFFFFFFF};
    ASSERT_EQ(parse_replay_line(expected.line, step), expected.kind) << expected.line;
    if (expected.kind == ReplayLine::Step) {
        EXPECT_EQ(step.frames, expected.frames) << expected.line;
        EXPECT_EQ(step.heldKeys, expected.heldKeys) << expected.line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayScriptTest,
    ::testing::Values(ScriptLine{"30 -", ReplayLine::Step, 30, 0},
                      ScriptLine{"1 Enter", ReplayLine::Step, 1, keys({"Enter"})},
                      ScriptLine{"120 D+Z", ReplayLine::Step, 120, keys({"D", "Z"})},
                      ScriptLine{"  5\tQ+Up+Escape+F2  \r", ReplayLine::Step, 5, keys({"Q", "Up", "Escape", "F2"})},
                      ScriptLine{"0 P", ReplayLine::Step, 0, keys({"P"})},
                      ScriptLine{"", ReplayLine::Skip, 0, 0}, ScriptLine{"   ", ReplayLine::Skip, 0, 0},
                      ScriptLine{"# walk to the goal", ReplayLine::Skip, 0, 0},
                      ScriptLine{"10", ReplayLine::Invalid, 0, 0}, ScriptLine{"x D", ReplayLine::Invalid, 0, 0},
                      ScriptLine{"-3 D", ReplayLine::Invalid, 0, 0}, ScriptLine{"3 d", ReplayLine::Invalid, 0, 0},
                      ScriptLine{"3 D+", ReplayLine::Invalid, 0, 0}, ScriptLine{"3 D Z", ReplayLine::Invalid, 0, 0},
                      ScriptLine{"3 Space", ReplayLine::Invalid, 0, 0},
                      ScriptLine{"99999999999 D", ReplayLine::Invalid, 0, 0}));

struct CommandLine {
    std::vector<const char*> arguments; // after the program's name
    bool accepted;
    int64_t hours;
};

class ReplayOptionsTest : public ::testing::TestWithParam<CommandLine> {};

TEST_P(ReplayOptionsTest, AcceptsOnlyTheHoursOption)
{
    std::vector<const char*> arguments{"tarmigo-replay"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    ReplayOptions options{-1, false, false};
    ASSERT_EQ(parse_replay_options(int(arguments.size()), arguments.data(), options), GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_EQ(options.hours, GetParam().hours);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ReplayOptionsTest,
    ::testing::Values(CommandLine{{}, true, 0}, CommandLine{{"--hours", "200"}, true, 200},
                      CommandLine{{"--hours", "0"}, true, 0}, CommandLine{{"--hours", "100000"}, true, 100000},
                      CommandLine{{"--hours", "100001"}, false, 0}, CommandLine{{"--hours", "9999999"}, false, 0},
                      CommandLine{{"--hours"}, false, 0}, CommandLine{{"--hours", ""}, false, 0},
                      CommandLine{{"--hours", "-1"}, false, 0}, CommandLine{{"--hours", "2.5"}, false, 0},
                      CommandLine{{"--hours", "12x"}, false, 0}, CommandLine{{"--hour", "2"}, false, 0},
                      CommandLine{{"--help"}, false, 0}, CommandLine{{"script.replay"}, false, 0},
                      CommandLine{{"--hours", "2", "extra"}, false, 0}));

}
