/*
 * Keeps the down and toggle state of every virtual key, and translates GLUT characters and special
 * keys into virtual-key codes. A key may be held by more than one source at once and stays down
 * until the last one lets go. Codes outside the table, and the 0 that the translations give for an
 * unknown key, are ignored by both press and release, so callers pass results on unchecked. With
 * Ctrl held, several keys can share one character, so a release by character lets go of every key
 * the press may have meant.
 */
#include "platform/keyboard_state.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
uint8_t KeyState[KeyCodeCount];
uint8_t HeldBy[KeyCodeCount]; // the KeySource bits holding each key down
}

void keyboard_key_down(int code, KeySource source)
{
    if (code <= 0 || code >= KeyCodeCount)
        return;
    // Noted before the early return, so a second source pressing a key already down is counted as
    // holding it.
    HeldBy[code] |= source;
    uint8_t& key = KeyState[code];
    if (key & KeyDownBit)
        return;
    // Only a fresh press gets here, and it flips the toggle bit: the first press sets it, the
    // release keeps it, the second press clears it.
    key = static_cast<uint8_t>(KeyDownBit | ((key ^ KeyToggleBit) & KeyToggleBit));
}

void keyboard_key_up(int code, KeySource source)
{
    if (code <= 0 || code >= KeyCodeCount)
        return;
    // A key held by character and by position loses one bit here and stays down until the other
    // source releases it.
    HeldBy[code] &= static_cast<uint8_t>(~source);
    if (HeldBy[code] == 0)
        KeyState[code] &= static_cast<uint8_t>(~KeyDownBit);
}

void keyboard_release_all()
{
    // The toggle bits survive; only the down bits are cleared.
    for (uint8_t& key : KeyState)
        key &= static_cast<uint8_t>(~KeyDownBit);
    // A source bit left behind would keep the key down after its next press and release by the
    // other source.
    std::memset(HeldBy, 0, sizeof HeldBy);
}

void read_keyboard_state(uint8_t snapshot[KeyCodeCount])
{
    std::memcpy(snapshot, KeyState, KeyCodeCount);
}

namespace {

constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Delete = 46;
constexpr int Grave = 192;          // ` and ~
constexpr int OpenBracket = 219;    // [ and {
constexpr int Backslash = 220;      // \ and |
constexpr int CloseBracket = 221;   // ] and }
constexpr int Minus = 189;          // - and _
constexpr int Slash = 191;          // / and ?

// With Ctrl held, X gives keys control characters, and some keys the same
// one: Ctrl+M gives Enter's 13, Ctrl+[ and Ctrl+3 Escape's 27. A key-down
// reads the first key named; Enter, Escape, Tab and Backspace give their
// character whatever the modifiers, so they come first and read by the key.
struct SharedControlCharacter {
    unsigned char character;
    int keys[3]; // 0 after the last
};

// The order within a row matters: the first key is the one a press reads, and the others are only
// let go on release.
constexpr SharedControlCharacter SharedControlCharacters[] = {
    {0, {'2', ' ', Grave}},
    {8, {Backspace, 'H'}},
    {9, {Tab, 'I'}},
    {13, {VirtualKey::Enter, 'M'}},
    {27, {VirtualKey::Escape, OpenBracket, '3'}},
    {28, {Backslash, '4'}},
    {29, {CloseBracket, '5'}},
    {30, {'6', Grave}},
    {31, {Minus, Slash, '7'}},
    {127, {Delete, '8'}},
};

const SharedControlCharacter* shared_control_character(unsigned char character)
{
    for (const SharedControlCharacter& shared : SharedControlCharacters)
        if (shared.character == character)
            return &shared;
    return nullptr;
}

int virtual_key_without_ctrl(unsigned char character)
{
    // Both cases give the capital's code: 'q' is 113 - 97 + 65 = 81, the same as 'Q'.
    if (character >= 'a' && character <= 'z')
        return character - 'a' + 'A';
    if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9'))
        return character;
    switch (character) {
    case '\b': return Backspace;
    case '\t': return Tab;
    case '\r': case '\n': return VirtualKey::Enter;
    case 27: return VirtualKey::Escape;
    case ' ': return 32;
    case 127: return Delete;
    case ';': case ':': return 186;
    case '=': case '+': return 187;
    case ',': case '<': return 188;
    case '-': case '_': return Minus;
    case '.': case '>': return 190;
    case '/': case '?': return Slash;
    case '`': case '~': return Grave;
    case '[': case '{': return OpenBracket;
    case '\\': case '|': return Backslash;
    case ']': case '}': return CloseBracket;
    case '\'': case '"': return 222;
    // Shifted digits give the digit's key as on a US layout, so letting go of Shift between press
    // and release still finds the same key.
    case '!': return '1';
    case '@': return '2';
    case '#': return '3';
    case '$': return '4';
    case '%': return '5';
    case '^': return '6';
    case '&': return '7';
    case '*': return '8';
    case '(': return '9';
    case ')': return '0';
    default: return 0;
    }
}

}

int virtual_key_from_character(unsigned char character, bool ctrlHeld)
{
    if (!ctrlHeld)
        return virtual_key_without_ctrl(character);
    if (const SharedControlCharacter* shared = shared_control_character(character))
        return shared->keys[0];
    // Ctrl with a letter gives its place in the alphabet: 17 becomes 65 + 17 - 1 = 81, which is Q.
    if (character >= 1 && character <= 26)
        return 'A' + character - 1;
    return virtual_key_without_ctrl(character);
}

void keyboard_character_up(unsigned char character, bool ctrlHeld)
{
    int code = virtual_key_from_character(character, ctrlHeld);
    keyboard_key_up(code);
    // Ctrl may have been pressed or let go since the key went down, so the
    // key read then may be any that shares a control character with this one.
    if (code == 0)
        return;
    // Ctrl+M goes down as Enter; if Ctrl is let go first, the release reads as M, and this row
    // lets go of both. The search runs over every row because a key can stand in two, as Grave
    // does. Code 0 has been turned away above, since it would match the 0 that fills each two-key
    // row and release those keys too. The same 0, passed on as a key, is ignored.
    for (const SharedControlCharacter& shared : SharedControlCharacters)
        if (std::find(std::begin(shared.keys), std::end(shared.keys), code) != std::end(shared.keys))
            for (int key : shared.keys)
                keyboard_key_up(key);
}

int virtual_key_from_special(int glutKey)
{
    // GLUT numbers F1 to F12 in sequence, so they map to 112 to 123.
    if (glutKey >= GLUT_KEY_F1 && glutKey <= GLUT_KEY_F12)
        return 112 + glutKey - GLUT_KEY_F1;
    switch (glutKey) {
    case GLUT_KEY_LEFT: return 37;
    case GLUT_KEY_UP: return 38;
    case GLUT_KEY_RIGHT: return 39;
    case GLUT_KEY_DOWN: return 40;
    case GLUT_KEY_PAGE_UP: return 33;
    case GLUT_KEY_PAGE_DOWN: return 34;
    case GLUT_KEY_END: return 35;
    case GLUT_KEY_HOME: return 36;
    case GLUT_KEY_INSERT: return 45;
    case GLUT_KEY_NUM_LOCK: return 144;
    // The same code as Delete by character 127, so either route reaches one key.
    case GLUT_KEY_DELETE: return 46;
    case GLUT_KEY_SHIFT_L: return 160;
    case GLUT_KEY_SHIFT_R: return 161;
    case GLUT_KEY_CTRL_L: return 162;
    case GLUT_KEY_CTRL_R: return 163;
    case GLUT_KEY_ALT_L: return 164;
    case GLUT_KEY_ALT_R: return 165;
    default: return 0;
    }
}
