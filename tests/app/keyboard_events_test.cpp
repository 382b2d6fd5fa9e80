/*
 * Checks how GLUT characters and special keys become virtual key codes, and how presses and
 * releases of those codes change a shared table with one byte per key. A character press is first
 * turned into a code and then marked down, while a character release is handed over as the
 * character itself, because Ctrl may have changed between the two. The table outlives each test,
 * so the tests that check held keys first release everything, and the toggle bit is compared only
 * with its value from before the events. A key can also be held through two sources at once, which
 * must count as a single press.
 */
#include "platform/keyboard_state.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Copies the whole table for each query, so every call sees the state of that moment. The code
// indexes the copy unchecked and must lie from 0 to KeyCodeCount - 1.
uint8_t state_of(int code)
{
    uint8_t state[KeyCodeCount];
    read_keyboard_state(state);
    return state[code];
}

// One character as GLUT reports it, with the Ctrl state at that moment. A code of 0 means that no
// key matches, as for 0xE9.
struct CharacterKey {
    unsigned char character;
    bool ctrl;
    int code;
};

class CharacterKeyTest : public ::testing::TestWithParam<CharacterKey> {};

TEST_P(CharacterKeyTest, MapsByTheKeyWhateverTheCase)
{
    const CharacterKey& key = GetParam();
    EXPECT_EQ(virtual_key_from_character(key.character, key.ctrl), key.code)
        << "character " << int(key.character) << (key.ctrl ? " with Ctrl" : "");
}

// Control characters lie 64 below their letters: 17 with Ctrl gives 17 + 64 = 81, the code of Q.
// By that sum 13 would be M and 8 would be H, yet they must stay Enter and Backspace. The plain
// 'q' with Ctrl must still give 81.
INSTANTIATE_TEST_SUITE_P(
    Characters, CharacterKeyTest,
    ::testing::Values(CharacterKey{'q', false, 81}, CharacterKey{'Q', false, 81}, CharacterKey{17, true, 81},
                      CharacterKey{'d', false, 68}, CharacterKey{'z', false, 90}, CharacterKey{'P', false, 80},
                      CharacterKey{8, false, 8}, CharacterKey{'\r', false, 13},
                      CharacterKey{27, false, 27}, CharacterKey{' ', false, 32}, CharacterKey{'5', false, '5'},
                      CharacterKey{'%', false, '5'}, CharacterKey{0xE9, false, 0},
                      // With Ctrl: control characters back to their keys; Enter, Escape, Tab and
                      // Backspace, which give the same character with or without it, as themselves.
                      CharacterKey{'\r', true, 13}, CharacterKey{27, true, 27}, CharacterKey{9, true, 9},
                      CharacterKey{8, true, 8}, CharacterKey{4, true, 'D'}, CharacterKey{16, true, 'P'},
                      CharacterKey{26, true, 'Z'}, CharacterKey{10, true, 'J'}, CharacterKey{0, true, '2'},
                      CharacterKey{28, true, 220}, CharacterKey{127, true, 46}, CharacterKey{'q', true, 81}));

// The ctrl flag belongs to the event, not to the key, so the press and release of one key may
// carry different flags and even different characters.
struct KeyEvent {
    unsigned char character;
    bool ctrl;
    bool down;
};

struct KeySequence {
    const char* what;
    std::vector<KeyEvent> events;
    std::vector<int> heldAfter; // keys still down after the events
};

class CharacterReleaseTest : public ::testing::TestWithParam<KeySequence> {};

// M pressed as 'm' sets code 77. If Ctrl then goes down, its release arrives as '\r', which maps
// to 13 by itself, so releasing the mapped code alone would leave M stuck down.
TEST_P(CharacterReleaseTest, ReleasesTheKeyThatWasPressed)
{
    const KeySequence& sequence = GetParam();
    keyboard_release_all();
    for (const KeyEvent& event : sequence.events) {
        if (event.down)
            keyboard_key_down(virtual_key_from_character(event.character, event.ctrl));
        else
            keyboard_character_up(event.character, event.ctrl);
    }
    // Goes through the whole table, so a key pressed by mistake fails as surely as one left down
    // or let go too early.
    for (int code = 0; code < KeyCodeCount; ++code) {
        bool held = std::find(sequence.heldAfter.begin(), sequence.heldAfter.end(), code) != sequence.heldAfter.end();
        EXPECT_EQ((state_of(code) & KeyDownBit) != 0, held) << sequence.what << ", key " << code;
    }
}

// The last two sequences guard the opposite error: releasing one key must not let go of another
// that is still held, such as D during a tap of Ctrl+Z.
INSTANTIATE_TEST_SUITE_P(
    Sequences, CharacterReleaseTest,
    ::testing::Values(
        KeySequence{"Enter released after Ctrl went down", {{'\r', false, true}, {'\r', true, false}}, {}},
        KeySequence{"Ctrl+Enter released after Ctrl went up", {{'\r', true, true}, {'\r', false, false}}, {}},
        KeySequence{"M released after Ctrl went down", {{'m', false, true}, {'\r', true, false}}, {}},
        KeySequence{"Ctrl+M released after Ctrl went up", {{'\r', true, true}, {'m', false, false}}, {}},
        KeySequence{"Escape released after Ctrl went down", {{27, false, true}, {27, true, false}}, {}},
        KeySequence{"Ctrl+[ released after Ctrl went up", {{27, true, true}, {'[', false, false}}, {}},
        KeySequence{"Q released after Ctrl went down", {{'q', false, true}, {17, true, false}}, {}},
        KeySequence{"2 released after Ctrl went down", {{'2', false, true}, {0, true, false}}, {}},
        KeySequence{"D held while Ctrl+Z is tapped",
                    {{'d', false, true}, {26, true, true}, {26, true, false}}, {VirtualKey::D}},
        KeySequence{"Ctrl+Enter held while Q is tapped",
                    {{'\r', true, true}, {'q', false, true}, {'q', false, false}}, {VirtualKey::Enter}}));

struct SpecialKey {
    int glutKey;
    int code;
};

class SpecialKeyTest : public ::testing::TestWithParam<SpecialKey> {};

TEST_P(SpecialKeyTest, MapsToItsVirtualKeyCode)
{
    EXPECT_EQ(virtual_key_from_special(GetParam().glutKey), GetParam().code);
}

// The function keys run without gaps from 112, so F12 is 112 + 11 = 123.
INSTANTIATE_TEST_SUITE_P(Specials, SpecialKeyTest,
                         ::testing::Values(SpecialKey{GLUT_KEY_LEFT, 37}, SpecialKey{GLUT_KEY_UP, 38},
                                           SpecialKey{GLUT_KEY_RIGHT, 39}, SpecialKey{GLUT_KEY_DOWN, 40},
                                           SpecialKey{GLUT_KEY_F1, 112}, SpecialKey{GLUT_KEY_F2, 113},
                                           SpecialKey{GLUT_KEY_F12, 123}, SpecialKey{GLUT_KEY_HOME, 36}));

TEST(KeyboardState, DownSetsBitSevenAndFlipsTheToggleOncePerPress)
{
    keyboard_release_all();
    // Releasing all keys does not promise a cleared toggle, so the starting value is kept for
    // comparison.
    uint8_t toggleBefore = state_of(VirtualKey::P) & KeyToggleBit;

    keyboard_key_down(VirtualKey::P);
    EXPECT_TRUE(state_of(VirtualKey::P) & KeyDownBit);
    EXPECT_NE(state_of(VirtualKey::P) & KeyToggleBit, toggleBefore);

    keyboard_key_down(VirtualKey::P); // auto-repeat
    EXPECT_NE(state_of(VirtualKey::P) & KeyToggleBit, toggleBefore) << "a repeat must not flip the toggle";

    keyboard_key_up(VirtualKey::P);
    EXPECT_FALSE(state_of(VirtualKey::P) & KeyDownBit);
    EXPECT_NE(state_of(VirtualKey::P) & KeyToggleBit, toggleBefore) << "release keeps the toggle";
}

struct SourcedEvent {
    KeySource source;
    bool down; // else up; a release_all when both sources are 0
};

// With two sources the key stays down until the last one lets go, and the toggle flips only when
// the key goes from up to down.
struct SourcedSequence {
    const char* what;
    std::vector<SourcedEvent> events;
    bool downAfter;
    int toggleFlips; // how often bit 0 flipped over the events
};

class TwoSourceTest : public ::testing::TestWithParam<SourcedSequence> {};

// The French layout's Q comes by its character and by its place at once.
TEST_P(TwoSourceTest, AKeyHeldThroughBothSourcesIsOnePress)
{
    const SourcedSequence& sequence = GetParam();
    keyboard_release_all();
    uint8_t toggleBefore = state_of(VirtualKey::Q) & KeyToggleBit;
    int flips = 0;
    for (const SourcedEvent& event : sequence.events) {
        // Read anew before each event, because two flips cancel out and a comparison of start and
        // end alone would miss them.
        uint8_t toggle = state_of(VirtualKey::Q) & KeyToggleBit;
        if (event.source == 0)
            keyboard_release_all();
        else if (event.down)
            keyboard_key_down(VirtualKey::Q, event.source);
        else
            keyboard_key_up(VirtualKey::Q, event.source);
        flips += (state_of(VirtualKey::Q) & KeyToggleBit) != toggle;
    }
    EXPECT_EQ((state_of(VirtualKey::Q) & KeyDownBit) != 0, sequence.downAfter) << sequence.what;
    EXPECT_EQ(flips, sequence.toggleFlips) << sequence.what;
    // An odd number of flips leaves the toggle changed, an even number restores it: two presses by
    // place end where they began.
    EXPECT_EQ((state_of(VirtualKey::Q) & KeyToggleBit) != toggleBefore, sequence.toggleFlips % 2 == 1)
        << sequence.what;
}

constexpr KeySource Letter = ByCharacter;
constexpr KeySource Place = ByPosition;
// Zero selects the release-all branch in the test, where the event's down flag is not read.
constexpr KeySource ReleaseAll = KeySource(0);

// In the focus loss case the first letter press flips the toggle, the place press and the release
// of all do not, and the second letter press flips it again, which makes 2.
INSTANTIATE_TEST_SUITE_P(
    Sources, TwoSourceTest,
    ::testing::Values(
        SourcedSequence{"held through both", {{Letter, true}, {Place, true}}, true, 1},
        SourcedSequence{"let go by the letter only", {{Letter, true}, {Place, true}, {Letter, false}}, true, 1},
        SourcedSequence{"let go by the place only", {{Place, true}, {Letter, true}, {Place, false}}, true, 1},
        SourcedSequence{"let go by both", {{Letter, true}, {Place, true}, {Letter, false}, {Place, false}}, false, 1},
        SourcedSequence{"tapped through both", {{Place, true}, {Letter, true}, {Place, false}, {Letter, false}}, false,
                        1},
        SourcedSequence{"two presses by place", {{Place, true}, {Place, false}, {Place, true}, {Place, false}}, false,
                        2},
        SourcedSequence{"a release by a source that does not hold it", {{Letter, true}, {Place, false}}, true, 1},
        SourcedSequence{"released on focus loss, then pressed by letter",
                        {{Letter, true}, {Place, true}, {ReleaseAll, false}, {Letter, true}, {Letter, false}}, false,
                        2}));

// Zero is a valid index but stands for no key, so an unmapped character can be passed on as a
// press without effect. KeyCodeCount is the first index past the end. Whole bytes are compared, so
// a changed toggle would show as well.
TEST(KeyboardState, CodesOutsideTheTableAreIgnored)
{
    uint8_t before[KeyCodeCount];
    read_keyboard_state(before);
    keyboard_key_down(0);
    keyboard_key_down(-3);
    keyboard_key_down(KeyCodeCount);
    uint8_t after[KeyCodeCount];
    read_keyboard_state(after);
    for (int code = 0; code < KeyCodeCount; ++code)
        EXPECT_EQ(before[code], after[code]) << code;
}

}
