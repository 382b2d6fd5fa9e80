/*
 * Parses route steps and tests their conditions against the game's state. The parsers share the
 * index "at" into the line's words: each moves it past what it accepted, so the next one starts at
 * the first unread word. After a failure the index and the half-filled step mean nothing and must
 * be dropped. Testing goes from a condition to its tests to the field each one reads, with all
 * values compared as doubles.
 */
#include "tools/replay/route_step.h"

#include "game/screen_values.h"
#include "tools/replay/player_numbers.h"
#include "tools/replay/replay_script.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

struct ComparisonName {
    const char* name;
    RouteComparison comparison;
};

// Matched as whole words, so ">" cannot be taken for the start of ">=" and the order of the rows
// does not matter.
constexpr ComparisonName Comparisons[] = {
    {">=", RouteComparison::AtLeast}, {"<=", RouteComparison::AtMost}, {">", RouteComparison::Above},
    {"<", RouteComparison::Below},    {"=", RouteComparison::Equal},
};

// Splits at white space only, so "x >= 500" gives three words, while "x>=500" stays one and is
// refused as a test. A carriage return at the line's end disappears here.
std::vector<std::string> words_of(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool parse_number(const std::string& text, double& value)
{
    if (text.empty() || text.size() > 12)
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The end check refuses text such as "1-2", where strtod stops early, or "-", where it reads
    // nothing. The character check refuses other forms that strtod accepts, such as "inf", "nan"
    // and "1e5".
    return *end == '\0' && text.find_first_not_of("-0123456789.") == std::string::npos;
}

// Also reads stage numbers. At most nine characters, leading zeros included, keep the result
// within an int as well as an int64_t; zero is refused.
bool parse_frame_limit(const std::string& text, int64_t& frames)
{
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    frames = std::stoll(text);
    return frames > 0;
}

// A screen by its name: "menu", "credits", or "stage" and a stage's number.
bool parse_screen(const std::vector<std::string>& words, size_t& at, double& screen)
{
    if (at >= words.size())
        return false;
    if (words[at] == "menu" || words[at] == "credits") {
        screen = words[at] == "menu" ? MenuScreen : CreditsScreen;
        at += 1;
        return true;
    }
    int64_t stage = 0;
    if (words[at] != "stage" || at + 1 >= words.size() || !parse_frame_limit(words[at + 1], stage) ||
        !is_stage(int(stage)))
        return false;
    screen = stage_screen(int(stage));
    at += 2;
    return true;
}

// The caller guarantees that words[at] exists; every later word is checked here before it is read.
bool parse_test(const std::vector<std::string>& words, size_t& at, RouteTest& test)
{
    const std::string& first = words[at];
    test = RouteTest{};
    if (first == "standing" || first == "falling") {
        test.field = first == "standing" ? RouteField::Standing : RouteField::Falling;
        at += 1;
        return true;
    }
    if (first == "screen") {
        test.field = RouteField::Screen;
        at += 1;
        if (at >= words.size() || words[at] != "is")
            return false;
        at += 1;
        return parse_screen(words, at, test.value);
    }
    // Field, operator and number are all needed: the last index read is at + 2.
    if (at + 2 >= words.size())
        return false;
    test.field = RouteField::Number;
    test.number = player_number_named(first);
    bool compared = false;
    for (const ComparisonName& comparison : Comparisons)
        if (words[at + 1] == comparison.name) {
            test.comparison = comparison.comparison;
            compared = true;
        }
    if (test.number == nullptr || !compared || !parse_number(words[at + 2], test.value))
        return false;
    at += 3;
    return true;
}

// Appends to the condition, so testCount must be 0 on entry. The count is checked before a slot of
// the array is used, so a fifth test fails the parse, as does an "and" with nothing after it. The
// first word that is not "and" ends the condition and is left for the caller.
bool parse_condition(const std::vector<std::string>& words, size_t& at, RouteCondition& condition)
{
    for (;;) {
        if (at >= words.size() || condition.testCount == MostRouteTests)
            return false;
        if (!parse_test(words, at, condition.tests[condition.testCount]))
            return false;
        condition.testCount += 1;
        if (at >= words.size() || words[at] != "and")
            return true;
        at += 1;
    }
}

// Standing and falling become 1 or 0. A Number test needs its row pointer set, which parse_test
// ensures before it succeeds.
double field_value(const RouteTest& test, const RouteState& state)
{
    switch (test.field) {
    case RouteField::Number: return player_number(*test.number, state.player);
    case RouteField::Standing: return state.standing;
    case RouteField::Falling: return state.player.vy < 0;
    case RouteField::Screen: return state.screen;
    }
    return 0;
}

bool test_holds(const RouteTest& test, const RouteState& state)
{
    double value = field_value(test, state);
    if (test.field == RouteField::Standing || test.field == RouteField::Falling)
        return value != 0;
    if (test.field == RouteField::Screen)
        return value == test.value;
    // Equal is exact, without a tolerance.
    switch (test.comparison) {
    case RouteComparison::AtLeast: return value >= test.value;
    case RouteComparison::AtMost: return value <= test.value;
    case RouteComparison::Above: return value > test.value;
    case RouteComparison::Below: return value < test.value;
    case RouteComparison::Equal: return value == test.value;
    }
    return false;
}

}

std::string route_screen_name(int32_t screen)
{
    if (screen == MenuScreen)
        return "menu";
    if (screen == CreditsScreen)
        return "credits";
    if (is_stage_screen(screen))
        return "stage " + std::to_string(screen_stage(screen));
    // A value that is no known screen is shown as its number, so an error message can still be
    // printed.
    return std::to_string(screen);
}

// For "wait until x >= 500 within 300", the condition starts at word 2 and leaves the index at 5;
// the two words left are "within" and its number, so mostFrames becomes 300.
bool parse_route_step(const std::string& line, RouteStep& step)
{
    std::vector<std::string> words = words_of(line);
    // Clearing the step sets the test counts to 0, which parse_condition relies on, and leaves a
    // press without "when" an empty condition that holds at once.
    step = RouteStep{};
    step.mostFrames = DefaultRouteFrames;
    if (words.size() < 2)
        return false;
    size_t at = 1;
    if (words[0] == "hold" || words[0] == "press") {
        step.press = words[0] == "press";
        uint32_t keys = 0;
        if (!parse_key_names(words[1], keys))
            return false;
        (step.press ? step.pressedKeys : step.heldKeys) = keys;
        at = 2;
        const char* conditionWord = step.press ? "when" : "until";
        if (at < words.size() && words[at] == conditionWord) {
            at += 1;
            if (!parse_condition(words, at, step.until))
                return false;
        } else if (!step.press) {
            // Only a press may go without a condition; its next word is then judged by the checks
            // at the end.
            return false;
        }
    } else if (words[0] == "wait") {
        if (words[1] != "until")
            return false;
        at = 2;
        if (!parse_condition(words, at, step.until))
            return false;
    } else {
        return false;
    }
    // A press step skips this, so "pressing" after it is left over and fails the final check.
    if (!step.press && at < words.size() && words[at] == "pressing") {
        if (at + 2 >= words.size() || !parse_key_names(words[at + 1], step.pressingKeys) || words[at + 2] != "when")
            return false;
        at += 3;
        if (!parse_condition(words, at, step.pressingWhen))
            return false;
    }
    // "within" must be followed by exactly one word, the last of the line. Any other leftover word
    // makes the step invalid instead of being ignored.
    if (at + 2 == words.size() && words[at] == "within")
        return parse_frame_limit(words[at + 1], step.mostFrames);
    return at == words.size();
}

// Stops at the first test that fails; with no tests the loop does not run and the answer is true.
bool route_condition_holds(const RouteCondition& condition, const RouteState& state)
{
    for (int i = 0; i < condition.testCount; ++i)
        if (!test_holds(condition.tests[i], state))
            return false;
    return true;
}

std::string describe_route_state(const RouteState& state)
{
    std::string description = "screen " + route_screen_name(state.screen);
    // Only rows with a word are listed, so each number appears under the name that a condition
    // would use for it.
    for (const PlayerNumber& number : PlayerNumbers)
        if (number.word != nullptr)
            description += std::string(", ") + number.word + " " + player_number_text(number, state.player);
    return description + (state.standing ? ", standing" : "");
}
