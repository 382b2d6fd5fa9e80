/*
 * Checks the way from a key to an action: key events change the keyboard state, a poll takes them
 * over once a frame, and the actions are then read through the current bindings. Bindings,
 * keyboard state and action flags are global, so the fixture sets them back before each test and
 * restores the default keys after it. The last tests check what else follows the bindings: the
 * keys found by their place on the keyboard and the hint shown in the menu.
 */
#include "controls/actions.h"
#include "controls/key_bindings.h"
#include "controls/keyboard.h"
#include "platform/key_positions.h"
#include "platform/keyboard_state.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// Keys pressed on the keyboard state, polled as a frame polls them, and read as actions.
class ActionsTest : public ::testing::Test {
protected:
    // Releases the keys before the keyboard is reset and the actions read, so that a key a test
    // left down, as the Ctrl+Z case does, is not held in the next one.
    void SetUp() override
    {
        bind_keys(DefaultActionKeys);
        keyboard_release_all();
        reset_keyboard(FrameClock);
        read_actions();
    }
    void TearDown() override { bind_keys(DefaultActionKeys); }

    // The poll must come first: the actions are read from what it took over, so key events show in
    // them only after this call.
    void next_frame()
    {
        poll_keyboard(FrameClock);
        read_actions();
    }

    // Only these actions, and no other, are held.
    void expect_held(std::initializer_list<Action> actions, const char* what)
    {
        // Goes through all actions rather than the given ones, so an action that is held by
        // mistake fails too. An empty list asks that none is held.
        for (int action = 0; action < ActionCount; ++action) {
            bool expected = false;
            for (Action held : actions)
                expected = expected || held == action;
            EXPECT_EQ(action_held(Action(action)), expected) << what << ": action " << action;
        }
    }
};

// ActionCount, which is one past the last action, marks a key that is bound to nothing.
struct TodaysKey {
    const char* what;
    int code;
    Action action;
};

TEST_F(ActionsTest, TodaysKeysGiveTheirActionsAndNoOther)
{
    const TodaysKey keys[] = {
        {"Q", VirtualKey::Q, WalkLeft},         {"D", VirtualKey::D, WalkRight},
        {"Z", VirtualKey::Z, Jump},             {"P", VirtualKey::P, Attack},
        {"Up", VirtualKey::Up, PanUp},          {"Down", VirtualKey::Down, PanDown},
        {"Left", VirtualKey::Left, PanLeft},    {"Right", VirtualKey::Right, PanRight},
        {"Enter", VirtualKey::Enter, Choose},   {"Escape", VirtualKey::Escape, Back},
        {"F2", VirtualKey::F2, Quit},           {"F11", VirtualKey::F11, FullScreen},
        {"a letter of no action", 'X', ActionCount},
    };
    for (const TodaysKey& key : keys) {
        keyboard_key_down(key.code);
        next_frame();
        if (key.action == ActionCount)
            expect_held({}, key.what);
        else
            expect_held({key.action}, key.what);
        // Released and polled before the next key goes down, so that each check sees one key
        // alone.
        keyboard_key_up(key.code);
        next_frame();
        expect_held({}, key.what);
    }
}

TEST_F(ActionsTest, LettersGiveTheirActionsWhateverTheCase)
{
    for (unsigned char character : {'q', 'Q'}) {
        keyboard_key_down(virtual_key_from_character(character, false));
        next_frame();
        expect_held({WalkLeft}, "q in either case");
        // The release is given as a character and must find the same key as the press did, in
        // either case; otherwise q would still be held.
        keyboard_character_up(character, false);
        next_frame();
    }
    // 'z' - 'a' + 1 is 26, the control character that Ctrl+Z sends in place of the letter; the
    // second argument says that Ctrl is down.
    keyboard_key_down(virtual_key_from_character('z' - 'a' + 1, true));
    next_frame();
    expect_held({Jump}, "Ctrl+Z");
}

TEST_F(ActionsTest, AnActionIsPressedInTheFirstFrameOfAPressAndHeldInEvery)
{
    keyboard_key_down(VirtualKey::Z);
    next_frame();
    EXPECT_TRUE(action_pressed(Jump));
    EXPECT_TRUE(action_held(Jump));
    next_frame();
    EXPECT_FALSE(action_pressed(Jump)) << "still held, no new press";
    EXPECT_TRUE(action_held(Jump));
    // Held without a new press is the value 2 in the flags themselves.
    EXPECT_EQ(ActionFlags[Jump], 2);
    keyboard_key_up(VirtualKey::Z);
    next_frame();
    EXPECT_FALSE(action_held(Jump));
    // Down and up again between two frames: one frame's press.
    keyboard_key_down(VirtualKey::Z);
    // The key is up again before the poll, so a poll that looked only at the current state would
    // miss the press.
    keyboard_key_up(VirtualKey::Z);
    next_frame();
    EXPECT_TRUE(action_pressed(Jump));
    next_frame();
    EXPECT_FALSE(action_held(Jump));
}

TEST_F(ActionsTest, AReboundActionReadsItsNewKeyAndNoLongerTheOld)
{
    ActionKeyCodes keys = DefaultActionKeys;
    keys[Jump] = ' ';
    bind_keys(keys);
    keyboard_key_down(' ');
    next_frame();
    expect_held({Jump}, "space, the new key");
    keyboard_key_up(' ');
    // Space goes up and Z down before the same poll, so neither the released key nor the old
    // binding may give an action.
    keyboard_key_down(VirtualKey::Z);
    next_frame();
    expect_held({}, "Z, the old key");
}

// Takes key codes by position and relies on the default bindings that SetUp made. 0 means that the
// position has no key of its own, as for the neighbours tried here.
TEST_F(ActionsTest, TheFrenchLeftHandKeysWalkAndJumpByTheirPlace)
{
    EXPECT_EQ(virtual_key_from_position(38), VirtualKey::Q) << "AC01: A on QWERTY";
    EXPECT_EQ(virtual_key_from_position(40), VirtualKey::D) << "AC03";
    EXPECT_EQ(virtual_key_from_position(25), VirtualKey::Z) << "AD02: W on QWERTY";
    for (int other : {0, 24, 39, 52, 255})
        EXPECT_EQ(virtual_key_from_position(other), 0) << other;
}

// A position stands for its letter only while the action keeps its default key. With walking left
// moved to J, position 38 gives 0 and not Q, while position 40, whose action was not moved, still
// gives D.
TEST_F(ActionsTest, ThePlaceOfAKeyThatGaveWayReadsNothing)
{
    ActionKeyCodes keys = DefaultActionKeys;
    keys[WalkLeft] = 'J';
    keys[Jump] = ' ';
    bind_keys(keys);
    EXPECT_EQ(virtual_key_from_position(38), 0) << "Q's place, walking left on J now";
    EXPECT_EQ(virtual_key_from_position(25), 0) << "Z's place, jumping on space now";
    EXPECT_EQ(virtual_key_from_position(40), VirtualKey::D) << "D kept its action, and its place";
}

// changes are laid over the default keys, so a case lists only what differs.
struct HintCase {
    const char* what;
    std::vector<std::pair<Action, int>> changes;
    const char* hint;
};

TEST_F(ActionsTest, TheMenuHintNamesTheBoundKeys)
{
    // The keys stand in the order walk left, jump, walk right, attack, and those of the view in
    // the order up, down, left, right. The four arrows are named together while the view is on
    // them; otherwise its keys are listed one by one.
    const HintCase cases[] = {
        {"today's keys", {}, "Touches : Q Z D P et les 4 fleches"},
        {"jump on space", {{Jump, ' '}}, "Touches : Q espace D P et les 4 fleches"},
        {"walking on J and L, attack on F5", {{WalkLeft, 'J'}, {WalkRight, 'L'}, {Attack, 116}},
         "Touches : J Z L F5 et les 4 fleches"},
        {"the view on I K J L", {{PanUp, 'I'}, {PanDown, 'K'}, {PanLeft, 'J'}, {PanRight, 'L'}},
         "Touches : Q Z D P et la vue I K J L"},
    };
    for (const HintCase& c : cases) {
        // Starts from the defaults each time, so that no change of one case reaches the next.
        ActionKeyCodes keys = DefaultActionKeys;
        for (const auto& change : c.changes)
            keys[change.first] = change.second;
        bind_keys(keys);
        EXPECT_EQ(keys_hint(), c.hint) << c.what;
    }
}

}
