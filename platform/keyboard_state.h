#pragma once
// The keyboard as 256 bytes indexed by virtual-key code: bit 7 set while the
// key is down, bit 0 flipping on every key-down. Built from window events;
// read as one snapshot per frame.

#include <cstdint>

constexpr int KeyCodeCount = 256;
constexpr uint8_t KeyDownBit = 0x80;
constexpr uint8_t KeyToggleBit = 0x01;

namespace VirtualKey {
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int D = 68;
constexpr int P = 80;
constexpr int Q = 81;
constexpr int Z = 90;
constexpr int F2 = 113;
constexpr int F11 = 122;
}

// Where a key's events come from: the window's characters and special keys,
// or the key's place on the keyboard (platform/key_positions.h).
enum KeySource : uint8_t {
    ByCharacter = 1,
    ByPosition = 2,
};

// Event side. A key-down for a key already down is a repeat and changes
// nothing, whichever source it comes from: a key held through both sources
// is down once, and up when neither holds it any more.
void keyboard_key_down(int code, KeySource source = ByCharacter);
void keyboard_key_up(int code, KeySource source = ByCharacter);
void keyboard_release_all();

// Reading side: copies the 256 bytes into the snapshot.
void read_keyboard_state(uint8_t snapshot[KeyCodeCount]);

// Virtual-key codes of GLUT's character and special keys; 0 when there is none.
// Letters map by key whatever the case; with Ctrl held, GLUT's control
// characters map back to their keys, and Enter, Escape, Tab and Backspace
// read as themselves.
int virtual_key_from_character(unsigned char character, bool ctrlHeld);

// A character key's release. With Ctrl held some keys give the character of
// another (Ctrl+M gives Enter's), so it lets go of every key that shares a
// control character with the one read: the key pressed is among them even
// when Ctrl went down or up while it was held.
void keyboard_character_up(unsigned char character, bool ctrlHeld);
int virtual_key_from_special(int glutKey);
