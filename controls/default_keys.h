#pragma once
// Today's keys, one for each action: what the game binds without a
// touches.txt, and what a touches.txt (controls/touches_text.h) keeps for
// the actions it leaves out.

#include "controls/action_list.h"
#include "platform/keyboard_state.h"

#include <array>

using ActionKeyCodes = std::array<int, ActionCount>; // a virtual-key code for each action

constexpr ActionKeyCodes DefaultActionKeys = {
    VirtualKey::Q,      // WalkLeft
    VirtualKey::D,      // WalkRight
    VirtualKey::Z,      // Jump
    VirtualKey::P,      // Attack
    VirtualKey::Up,     // PanUp
    VirtualKey::Down,   // PanDown
    VirtualKey::Left,   // PanLeft
    VirtualKey::Right,  // PanRight
    VirtualKey::Enter,  // Choose
    VirtualKey::Escape, // Back
    VirtualKey::F2,     // Quit
    VirtualKey::F11,    // FullScreen
};
