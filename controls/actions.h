#pragma once
// The game's actions: what its rules ask for, in place of keys. Once a frame,
// after the keyboard poll, each action takes its key's count from KeyFlags
// (controls/key_bindings.h says which key): the frames it has been held, 1
// in the first frame of a press, 0 while it is up.

#include <cstdint>

enum Action : int {
    WalkLeft,
    WalkRight,
    Jump,
    Attack,
    PanUp,   // on the menu, the highlight up
    PanDown, // on the menu, the highlight down
    PanLeft,
    PanRight,
    Choose,
    Back,    // to the menu; on the menu, out of the game
    Quit,
    FullScreen,
    ActionCount
};

extern int32_t ActionFlags[ActionCount];

// After poll_keyboard, before the screens run.
void read_actions();
// In every frame of a hold.
bool action_held(Action action);
// In the first frame of a press only.
bool action_pressed(Action action);
