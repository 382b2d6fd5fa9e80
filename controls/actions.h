#pragma once
// The game's actions: what its rules ask for, in place of keys. Once a frame,
// after the keyboard poll, each action takes its key's count from KeyFlags
// (controls/key_bindings.h says which key): the frames it has been held, 1
// in the first frame of a press, 0 while it is up.

#include "controls/action_list.h"

#include <cstdint>

extern int32_t ActionFlags[ActionCount];

// After poll_keyboard, before the screens run.
void read_actions();
// In every frame of a hold.
bool action_held(Action action);
// In the first frame of a press only.
bool action_pressed(Action action);
