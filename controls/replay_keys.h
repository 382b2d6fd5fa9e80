#pragma once
// The keys a replay script holds, by the names the scripts use
// (tools/replay/replay_script.h): the replay presses keys, as a player does,
// and the game reads them through the actions they are bound to.

#include "platform/keyboard_state.h"

struct ReplayKey {
    const char* name;
    int code; // virtual-key code
};

constexpr ReplayKey ReplayKeys[] = {
    {"Q", VirtualKey::Q}, {"D", VirtualKey::D}, {"Z", VirtualKey::Z}, {"P", VirtualKey::P},
    {"Up", VirtualKey::Up}, {"Down", VirtualKey::Down}, {"Left", VirtualKey::Left}, {"Right", VirtualKey::Right},
    {"Enter", VirtualKey::Enter}, {"Escape", VirtualKey::Escape}, {"F2", VirtualKey::F2},
};
constexpr int ReplayKeyCount = sizeof ReplayKeys / sizeof ReplayKeys[0];
