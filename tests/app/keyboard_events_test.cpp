#include "platform/keyboard_state.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

namespace {

uint8_t state_of(int code)
{
    uint8_t state[KeyCodeCount];
    read_keyboard_state(state);
    return state[code];
}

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

INSTANTIATE_TEST_SUITE_P(
    Characters, CharacterKeyTest,
    ::testing::Values(CharacterKey{'q', false, 81}, CharacterKey{'Q', false, 81}, CharacterKey{17, true, 81},
                      CharacterKey{'d', false, 68}, CharacterKey{'z', false, 90}, CharacterKey{'P', false, 80},
                      CharacterKey{8, true, 'H'}, CharacterKey{8, false, 8}, CharacterKey{'\r', false, 13},
                      CharacterKey{27, false, 27}, CharacterKey{' ', false, 32}, CharacterKey{'5', false, '5'},
                      CharacterKey{'%', false, '5'}, CharacterKey{0xE9, false, 0}));

struct SpecialKey {
    int glutKey;
    int code;
};

class SpecialKeyTest : public ::testing::TestWithParam<SpecialKey> {};

TEST_P(SpecialKeyTest, MapsToItsVirtualKeyCode)
{
    EXPECT_EQ(virtual_key_from_special(GetParam().glutKey), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Specials, SpecialKeyTest,
                         ::testing::Values(SpecialKey{GLUT_KEY_LEFT, 37}, SpecialKey{GLUT_KEY_UP, 38},
                                           SpecialKey{GLUT_KEY_RIGHT, 39}, SpecialKey{GLUT_KEY_DOWN, 40},
                                           SpecialKey{GLUT_KEY_F1, 112}, SpecialKey{GLUT_KEY_F2, 113},
                                           SpecialKey{GLUT_KEY_F12, 123}, SpecialKey{GLUT_KEY_HOME, 36}));

TEST(KeyboardState, DownSetsBitSevenAndFlipsTheToggleOncePerPress)
{
    keyboard_release_all();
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
