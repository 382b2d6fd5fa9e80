/*
 * Checks the replay tool's parsers: counted script lines, route steps with their conditions, the
 * printed game state and the command-line options. Script lines, route steps and option lists are
 * table rows, each run as a test of its own that parses the row and compares the results only
 * where the row says they mean something. A route row also carries a game state, so a parsed
 * condition is evaluated as well as read. Those states are built from the words that conditions
 * use, and one test sets the same fields directly to show that both ways agree.
 */
#include "tools/replay/player_numbers.h"
#include "tools/replay/replay_options.h"
#include "tools/replay/replay_script.h"
#include "tools/replay/route_step.h"

#include "game/screen_values.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Sets bit i for the name found at ReplayKeys[i], the numbering that parsed steps use for their
// held keys. A name that matches no entry adds no bit and raises no error, so a misspelt one here
// shows up only as a mask that differs from the parser's. Naming a key twice changes nothing.
uint32_t keys(std::initializer_list<const char*> names)
{
    uint32_t mask = 0;
    for (const char* name : names)
        for (int i = 0; i < ReplayKeyCount; ++i)
            if (std::string(name) == ReplayKeys[i].name)
                mask |= 1u << i;
    return mask;
}

// frames and heldKeys are compared only when kind is Step; the zeros in the other rows are filler.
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
    // Starts from values that no row expects, so a parser that reports a Step without writing both
    // fields fails. For "30 -" it has to replace 0xFFFFFFFF by 0.
    ReplayStep step{-1, 0xFFFFFFFF};
    ASSERT_EQ(parse_replay_line(expected.line, step), expected.kind) << expected.line;
    if (expected.kind == ReplayLine::Step) {
        EXPECT_EQ(step.frames, expected.frames) << expected.line;
        EXPECT_EQ(step.heldKeys, expected.heldKeys) << expected.line;
    }
}

// The count is limited by its value, not by its digits: 999999999 is the largest accepted and
// 1000000000 gives CountTooLarge, while 0000000007 has ten digits too and reads as 7. Key names
// must match in case, so D is read and d refused, and several keys are joined by + without blanks.
// Spaces and a tab around the fields are skipped, and so is a carriage return at the end, as a
// script with CRLF line ends would leave it.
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
                      ScriptLine{"999999999 D", ReplayLine::Step, 999999999, keys({"D"})},
                      ScriptLine{"0000000007 D", ReplayLine::Step, 7, keys({"D"})},
                      ScriptLine{"1000000000 D", ReplayLine::CountTooLarge, 0, 0},
                      ScriptLine{"99999999999 D", ReplayLine::CountTooLarge, 0, 0}));

// The limit counts the bytes before the newline: a line of exactly MostScriptLineBytes is still a
// Line, and one byte more makes it TooLong.
TEST(ReplayScript, ReadsLinesUpToTheirLimitAndNoFurther)
{
    const std::string longest(MostScriptLineBytes, '#');
    // Four lines to read in turn: an ordinary one, one at the limit, an empty one and one a byte
    // over. Text follows the last of them, so TooLong has to come from the length and not from the
    // end of the stream.
    std::istringstream in("30 -\n" + longest + "\n\n" + longest + "#\nnever read");
    std::string line;
    ASSERT_EQ(read_script_line(in, line), ScriptRead::Line);
    EXPECT_EQ(line, "30 -");
    ASSERT_EQ(read_script_line(in, line), ScriptRead::Line);
    EXPECT_EQ(line, longest);
    // line still holds the long text of the call before, so an empty result shows that the reader
    // replaces what it finds there.
    ASSERT_EQ(read_script_line(in, line), ScriptRead::Line);
    EXPECT_EQ(line, "");
    ASSERT_EQ(read_script_line(in, line), ScriptRead::TooLong);
    EXPECT_EQ(line, longest) << "only the bytes up to the limit are kept";

    // A last line without a newline still counts as a Line; End comes only with the next call,
    // when nothing is left to read.
    std::istringstream unended("1 Enter");
    ASSERT_EQ(read_script_line(unended, line), ScriptRead::Line);
    EXPECT_EQ(line, "1 Enter");
    EXPECT_EQ(read_script_line(unended, line), ScriptRead::End);
}

// A COUNT KEYS line is never a route step, and a route step never a COUNT KEYS line.
TEST(RouteSteps, AreNotCountedLinesAndCountedLinesAreNotRouteSteps)
{
    RouteStep route{};
    ReplayStep counted{};
    for (const char* line : {"30 -", "1 Enter", "0 P"})
        EXPECT_FALSE(parse_route_step(line, route)) << line;
    for (const char* line : {"hold D until x >= 900", "press Z", "wait until screen is credits within 2000"})
        EXPECT_EQ(parse_replay_line(line, counted), ReplayLine::Invalid) << line;
}

// Only a valid row has its state, holds and mostFrames read; in the others they are filler.
struct RouteCase {
    const char* line;
    bool valid;
    RouteState state;  // when valid: a state for the condition
    bool holds;        // whether the condition holds in it
    int64_t mostFrames;
};

using NamedValues = std::initializer_list<std::pair<std::string_view, double>>;

// A state on that screen with the numbers given by their words in route
// conditions, and "standing"; every other number 0. By name, so that a
// number added to the replay's list takes nothing else's value.
RouteState route_state(int32_t screen, NamedValues values)
{
    RouteState state{};
    state.screen = screen;
    // An entry of the number list points to a float member through real or, when real is null, to
    // a whole-number member through whole, where the cast drops any fraction. An unknown word
    // throws instead of being ignored; for the constants below that happens while the program
    // starts, before a test runs.
    for (const auto& [word, value] : values) {
        const PlayerNumber* number = player_number_named(word);
        // standing is a flag of the RouteState itself and not set through the number list, so it
        // has to be handled before a null number is taken for a mistake.
        if (word == "standing")
            state.standing = value != 0;
        else if (number == nullptr)
            throw std::invalid_argument("no player number named " + std::string(word));
        else if (number->real != nullptr)
            state.player.*number->real = float(value);
        else
            state.player.*number->whole = int32_t(value);
    }
    return state;
}

// x is exactly 900, so the row with x >= 900 shows that the bound itself is included.
const RouteState Standing =
    route_state(FirstStageScreen, {{"x", 900}, {"y", 64}, {"lives", 4}, {"coins", 2}, {"scale", 1}, {"standing", 1}});
// On the way up, with x half a unit short of 900: x >= 900 fails while x > 899.4 holds. vy is
// above 0, so falling must not hold, and the screen is stage 2, so a condition on stage 1 must
// fail.
const RouteState Rising = route_state(
    stage_screen(2), {{"x", 899.5}, {"y", 300}, {"vy", 250}, {"lives", 1}, {"coins", 9}, {"scale", 5}, {"jumps", 2}});
// Here the screen is what counts: its row asks only whether the credits are shown.
const RouteState Credits = route_state(CreditsScreen, {{"x", 100}, {"y", 64}, {"lives", 4}, {"scale", 1}});
// vy is only just below 0, which is already enough for falling.
const RouteState Falling = route_state(
    FirstStageScreen, {{"x", 900}, {"y", 300}, {"vy", -0.5}, {"lives", 4}, {"coins", 2}, {"scale", 1}, {"jumps", 1}});
// The same as Falling but for vy, which is left at 0: at the top of a jump the player is off the
// ground and not yet falling.
const RouteState AtTheTop =
    route_state(FirstStageScreen, {{"x", 900}, {"y", 300}, {"lives", 4}, {"coins", 2}, {"scale", 1}, {"jumps", 1}});

class RouteStepTest : public ::testing::TestWithParam<RouteCase> {};

// Evaluates step.until alone. A pressing clause has a condition of its own, which does not affect
// the result here; it is evaluated in a separate test below.
TEST_P(RouteStepTest, ReadsTheStepAndTestsItsCondition)
{
    const RouteCase& c = GetParam();
    RouteStep step{};
    ASSERT_EQ(parse_route_step(c.line, step), c.valid) << c.line;
    if (c.valid) {
        EXPECT_EQ(route_condition_holds(step.until, c.state), c.holds) << c.line;
        EXPECT_EQ(step.mostFrames, c.mostFrames) << c.line;
    }
}

// A step without within gets DefaultRouteFrames, and press without when gets a condition that
// holds at once. The row with pressing Z when vy <= 0 holds in Rising although vy is 250 there,
// because only jumps = 2 belongs to until. Among the refused rows, within must come last and needs
// a count above 0, pressing needs its own when and cannot follow press, and a number must be used
// up whole, so 1-2 is no number.
INSTANTIATE_TEST_SUITE_P(
    Lines, RouteStepTest,
    ::testing::Values(RouteCase{"hold D until x >= 900", true, Standing, true, DefaultRouteFrames},
                      RouteCase{"hold D until x >= 900", true, Rising, false, DefaultRouteFrames},
                      RouteCase{"hold D+Z until x > 899.4 and jumps = 2 within 50", true, Rising, true, 50},
                      RouteCase{"press Z when standing within 60", true, Standing, true, 60},
                      RouteCase{"press Z when standing", true, Rising, false, DefaultRouteFrames},
                      RouteCase{"press Q+Z", true, Rising, true, DefaultRouteFrames},
                      RouteCase{"wait until screen is credits within 2000", true, Credits, true, 2000},
                      RouteCase{"wait until screen is stage 2", true, Rising, true, DefaultRouteFrames},
                      RouteCase{"wait until screen is stage 1", true, Rising, false, DefaultRouteFrames},
                      RouteCase{"wait until screen is menu", true, Standing, false, DefaultRouteFrames},
                      RouteCase{"wait until vy < 0", true, Rising, false, DefaultRouteFrames},
                      RouteCase{"wait until falling", true, Rising, false, DefaultRouteFrames},
                      RouteCase{"wait until falling", true, AtTheTop, false, DefaultRouteFrames},
                      RouteCase{"wait until falling", true, Falling, true, DefaultRouteFrames},
                      RouteCase{"wait until lives <= 1 and coins >= 9 and scale = 5 and y >= 300", true, Rising,
                                true, DefaultRouteFrames},
                      RouteCase{"hold D until x >= 6900 pressing Z when falling and y <= 1330 within 400", true,
                                Standing, false, 400},
                      RouteCase{"wait until jumps = 2 pressing Z when vy <= 0", true, Rising, true, DefaultRouteFrames},
                      RouteCase{"hold D until x >= 1 pressing Z", false, {}, false, 0},
                      RouteCase{"hold D until x >= 1 pressing z when falling", false, {}, false, 0},
                      RouteCase{"press Z when standing pressing Q when falling", false, {}, false, 0},
                      RouteCase{"hold D", false, {}, false, 0},
                      RouteCase{"hold d until x >= 1", false, {}, false, 0},
                      RouteCase{"hold D until x >> 1", false, {}, false, 0},
                      RouteCase{"hold D until height >= 1", false, {}, false, 0},
                      RouteCase{"hold D until x >= 1 within 0", false, {}, false, 0},
                      RouteCase{"hold D until x >= 1 within", false, {}, false, 0},
                      RouteCase{"hold D until x >= 1 within 50 frames", false, {}, false, 0},
                      RouteCase{"press Z when standing within 60 and jumps = 0", false, {}, false, 0},
                      RouteCase{"hold D until x >= 1 and", false, {}, false, 0},
                      RouteCase{"hold D until x >= 1-2", false, {}, false, 0},
                      RouteCase{"press Z when", false, {}, false, 0},
                      RouteCase{"wait until screen is stage 0", false, {}, false, 0},
                      RouteCase{"wait until screen is options", false, {}, false, 0},
                      RouteCase{"wait for 3", false, {}, false, 0},
                      RouteCase{"jump", false, {}, false, 0}));

// Both bounds are computed from the game's constants, so a new stage needs no change here. If the
// first stage were 1 and there were three, stage 3 would be read and stage 4 refused.
TEST(RouteSteps, NameOnlyTheStagesThereAre)
{
    RouteStep step{};
    const std::string stage = "wait until screen is stage ";
    EXPECT_TRUE(parse_route_step(stage + std::to_string(FirstStage + StageCount - 1), step));
    EXPECT_FALSE(parse_route_step(stage + std::to_string(FirstStage + StageCount), step));
}

TEST(RouteSteps, KeepTheirPressingKeysAndConditionApart)
{
    RouteStep step{};
    ASSERT_TRUE(parse_route_step("hold D until x >= 6900 pressing Z when falling and y <= 1330", step));
    // until has the one test on x; falling and the test on y are the two of pressingWhen. Had the
    // parser run the clauses together, these counts would differ.
    EXPECT_EQ(step.until.testCount, 1);
    EXPECT_EQ(step.pressingWhen.testCount, 2);
    EXPECT_NE(step.pressingKeys, 0u);
    EXPECT_NE(step.pressingKeys, step.heldKeys);
    // y 1300 is within 1330 and vy is below 0, so the pressing condition holds, while x stays at
    // 900, short of 6900, and until does not. The standing flag is still set from the copied
    // state, so falling goes by vy here and not by that flag.
    RouteState low = Standing;
    low.player.vy = -100;
    low.player.y = 1300;
    EXPECT_TRUE(route_condition_holds(step.pressingWhen, low));
    EXPECT_FALSE(route_condition_holds(step.until, low));
}

// Fractional numbers are printed with three decimals and whole ones with none, and the word
// standing closes the line when the flag is set.
TEST(RouteSteps, DescribeTheStateWithTheScreensName)
{
    EXPECT_EQ(describe_route_state(Standing),
              "screen stage 1, x 900.000, y 64.000, vy 0.000, lives 4, coins 2, scale 1, jumps 0, standing");
    EXPECT_EQ(route_screen_name(MenuScreen), "menu");
    EXPECT_EQ(route_screen_name(CreditsScreen), "credits");
}

// Each number set by its own field in the game's record, all different: each
// is tested, printed and described as itself, and a state built from the
// words is the same state.
TEST(RouteSteps, ReadPrintAndDescribeEachNumberAsItself)
{
    // Halves are exact in a float, so the = conditions and the printed decimals can be compared
    // without allowing for rounding.
    RouteState byField{};
    byField.screen = FirstStageScreen;
    byField.player.x = 1.5f;
    byField.player.y = 2.5f;
    byField.player.vy = -3.5f;
    byField.player.lives = 4;
    byField.player.coins = 5;
    byField.player.scale = 6;
    byField.player.jumps = 7;
    byField.player.growthFrames = 8;
    byField.standing = true;
    const char* const conditions[] = {"x = 1.5", "y = 2.5", "vy = -3.5", "lives = 4", "coins = 5",
                                      "scale = 6", "jumps = 7", "standing"};
    for (const char* condition : conditions) {
        RouteStep step{};
        ASSERT_TRUE(parse_route_step(std::string("wait until ") + condition, step)) << condition;
        EXPECT_TRUE(route_condition_holds(step.until, byField)) << condition;
        // A default state has none of these values, so a condition that held whatever the state
        // would be caught here.
        EXPECT_FALSE(route_condition_holds(step.until, RouteState{})) << condition;
    }
    // This line ends with growthFrames, the 8, which the description below leaves out; that is why
    // the state built from words can do without it.
    EXPECT_EQ(player_numbers_line(byField.player), "1.500 2.500 -3.500 4 5 6 7 8");
    const std::string description =
        "screen stage 1, x 1.500, y 2.500, vy -3.500, lives 4, coins 5, scale 6, jumps 7, standing";
    EXPECT_EQ(describe_route_state(byField), description);
    const RouteState byWord = route_state(FirstStageScreen, {{"x", 1.5}, {"y", 2.5}, {"vy", -3.5}, {"lives", 4},
                                                             {"coins", 5}, {"scale", 6}, {"jumps", 7}, {"standing", 1}});
    EXPECT_EQ(describe_route_state(byWord), description);
    EXPECT_TRUE(byWord.standing);
}

// hours is compared only when the arguments are accepted.
struct CommandLine {
    std::vector<const char*> arguments; // after the program's name
    bool accepted;
    int64_t hours;
};

class ReplayOptionsTest : public ::testing::TestWithParam<CommandLine> {};

TEST_P(ReplayOptionsTest, AcceptsOnlyTheHoursOption)
{
    // The first element stands for the program's name, as in argv, and is included in the count
    // given to the parser.
    std::vector<const char*> arguments{"tarmigo-replay"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    // hours starts at -1, so the rows without --hours show that the parser sets the default of 0
    // itself.
    ReplayOptions options{-1, false, false};
    ASSERT_EQ(parse_replay_options(int(arguments.size()), arguments.data(), options), GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_EQ(options.hours, GetParam().hours);
    }
}

// --hours takes whole numbers from 0 to 100000: 100001, -1, 2.5, 12x and an empty text are
// refused. --draw may stand beside --hours but not twice, and --screens is refused together with
// --draw.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ReplayOptionsTest,
    ::testing::Values(CommandLine{{}, true, 0}, CommandLine{{"--hours", "200"}, true, 200},
                      CommandLine{{"--hours", "0"}, true, 0}, CommandLine{{"--hours", "100000"}, true, 100000},
                      CommandLine{{"--hours", "100001"}, false, 0}, CommandLine{{"--hours", "9999999"}, false, 0},
                      CommandLine{{"--hours"}, false, 0}, CommandLine{{"--hours", ""}, false, 0},
                      CommandLine{{"--hours", "-1"}, false, 0}, CommandLine{{"--hours", "2.5"}, false, 0},
                      CommandLine{{"--hours", "12x"}, false, 0}, CommandLine{{"--hour", "2"}, false, 0},
                      CommandLine{{"--help"}, false, 0}, CommandLine{{"script.replay"}, false, 0},
                      CommandLine{{"--hours", "2", "extra"}, false, 0}, CommandLine{{"--draw"}, true, 0},
                      CommandLine{{"--draw", "--hours", "3"}, true, 3}, CommandLine{{"--draw", "--draw"}, false, 0},
                      CommandLine{{"--screens"}, true, 0}, CommandLine{{"--screens", "--draw"}, false, 0}));

TEST(ReplayOptions, DrawOnlyWhenAskedAndScreensAlone)
{
    const char* plain[] = {"tarmigo-replay", "--hours", "1"};
    const char* drawn[] = {"tarmigo-replay", "--draw"};
    const char* screens[] = {"tarmigo-replay", "--screens"};
    ReplayOptions options{};
    // The counts 3 and 2 include the program's name and must match the arrays. One options object
    // serves all three calls, so each check follows the parse it belongs to.
    ASSERT_TRUE(parse_replay_options(3, plain, options));
    EXPECT_FALSE(options.draw);
    EXPECT_FALSE(options.listScreens);
    ASSERT_TRUE(parse_replay_options(2, drawn, options));
    EXPECT_TRUE(options.draw);
    ASSERT_TRUE(parse_replay_options(2, screens, options));
    EXPECT_TRUE(options.listScreens);
}

}
