/*
 * Feeds presses and releases straight to the keyboard, polls it as a frame would, and checks the
 * count KeyFlags keeps for a key: 0 while up, 1 in the first frame of a press, then one more per
 * poll. Keyboard and counts are shared by the whole process, so keyboard_release_all and
 * reset_keyboard drop what earlier keys left behind.
 */
#include "controls/keyboard.h"
#include "platform/keyboard_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Between two polls the key sees a list of events: 'd' down, 'u' up.
struct KeyHistory {
    const char* what;
    // Needs an entry for each one in flags, whose length sets the number of polls; an empty string
    // means no event before that poll.
    std::vector<std::string> eventsBeforeEachPoll;
    std::vector<int> flags; // KeyFlags after each poll
};

class KeyFlagsTest : public ::testing::TestWithParam<KeyHistory> {
protected:
    void SetUp() override
    {
        keyboard_release_all();
        reset_keyboard(FrameClock);
    }
};

TEST_P(KeyFlagsTest, CountsFramesOfAPress)
{
    const KeyHistory& history = GetParam();
    for (size_t poll = 0; poll < history.flags.size(); ++poll) {
        for (char event : history.eventsBeforeEachPoll[poll])
            event == 'd' ? keyboard_key_down(VirtualKey::Z) : keyboard_key_up(VirtualKey::Z);
        poll_keyboard(FrameClock);
        EXPECT_EQ(KeyFlags[VirtualKey::Z], history.flags[poll]) << history.what << ", poll " << poll;
    }
    EXPECT_EQ(KeyFlags[VirtualKey::Q], 0) << "other keys stay up";
}

// A key down at the poll adds one, even after a release in between: "d", "ud" gives 1, 2. A key up
// at the poll gives 0, except that a single tap from rest still shows 1 once; two taps from rest
// give 0, and so does a tap after a hold.
INSTANTIATE_TEST_SUITE_P(
    Presses, KeyFlagsTest,
    ::testing::Values(
        KeyHistory{"held for three frames", {"d", "", "", "u"}, {1, 2, 3, 0}},
        KeyHistory{"pressed and released between two polls", {"du", "", ""}, {1, 0, 0}},
        KeyHistory{"pressed and released twice between two polls", {"dudu", ""}, {0, 0}},
        KeyHistory{"auto-repeat changes nothing", {"d", "dd", "ddd"}, {1, 2, 3}},
        KeyHistory{"released and pressed again between polls", {"d", "ud"}, {1, 2}},
        KeyHistory{"held, then released, pressed and released between polls", {"d", "udu", ""}, {1, 0, 0}}));

TEST(KeyFlags, AKeyDownAtStartUpReadsOneInTheFirstFrame)
{
    keyboard_release_all();
    keyboard_key_down(VirtualKey::Enter);
    reset_keyboard(FrameClock);
    poll_keyboard(FrameClock);
    EXPECT_EQ(KeyFlags[VirtualKey::Enter], 1);
    keyboard_key_up(VirtualKey::Enter);
}

TEST(KeyFlags, APressDuringLoadingReadsOneInTheFirstFrame)
{
    keyboard_release_all();
    reset_keyboard(FrameClock);
    keyboard_key_down(VirtualKey::Escape);
    keyboard_key_up(VirtualKey::Escape);
    poll_keyboard(FrameClock);
    EXPECT_EQ(KeyFlags[VirtualKey::Escape], 1);
    poll_keyboard(FrameClock);
    EXPECT_EQ(KeyFlags[VirtualKey::Escape], 0);
}

TEST(KeyFlags, ResetClearsEveryCounter)
{
    keyboard_key_down(VirtualKey::D);
    poll_keyboard(FrameClock);
    poll_keyboard(FrameClock);
    keyboard_release_all();
    reset_keyboard(FrameClock);
    // No poll follows the reset, so these zeros are not the work of a poll that found the keys up.
    for (int code = 0; code < KeyCodeCount; ++code)
        EXPECT_EQ(KeyFlags[code], 0) << code;
}

}
