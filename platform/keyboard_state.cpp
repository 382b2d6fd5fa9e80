#include "platform/keyboard_state.h"

#include <GL/freeglut.h>

#include <cstring>

namespace {
uint8_t KeyState[KeyCodeCount];
}

void keyboard_key_down(int code)
{
    if (code <= 0 || code >= KeyCodeCount)
        return;
    uint8_t& key = KeyState[code];
    if (key & KeyDownBit)
        return;
    key = static_cast<uint8_t>(KeyDownBit | ((key ^ KeyToggleBit) & KeyToggleBit));
}

void keyboard_key_up(int code)
{
    if (code <= 0 || code >= KeyCodeCount)
        return;
    KeyState[code] &= static_cast<uint8_t>(~KeyDownBit);
}

void keyboard_release_all()
{
    for (uint8_t& key : KeyState)
        key &= static_cast<uint8_t>(~KeyDownBit);
}

void read_keyboard_state(uint8_t snapshot[KeyCodeCount])
{
    std::memcpy(snapshot, KeyState, KeyCodeCount);
}

int virtual_key_from_character(unsigned char character, bool ctrlHeld)
{
    if (ctrlHeld && character >= 1 && character <= 26)
        return 'A' + character - 1;
    if (ctrlHeld && character >= 27 && character <= 31)
        return character == 30 ? '6' : character == 31 ? 189 : 219 + character - 27;
    if (character >= 'a' && character <= 'z')
        return character - 'a' + 'A';
    if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9'))
        return character;
    switch (character) {
    case '\b': return 8;
    case '\t': return 9;
    case '\r': case '\n': return 13;
    case 27: return 27;
    case ' ': return 32;
    case 127: return 46;
    case ';': case ':': return 186;
    case '=': case '+': return 187;
    case ',': case '<': return 188;
    case '-': case '_': return 189;
    case '.': case '>': return 190;
    case '/': case '?': return 191;
    case '`': case '~': return 192;
    case '[': case '{': return 219;
    case '\\': case '|': return 220;
    case ']': case '}': return 221;
    case '\'': case '"': return 222;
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

int virtual_key_from_special(int glutKey)
{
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
