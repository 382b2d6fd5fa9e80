#pragma once
// The game's actions, the words both the rules (controls/actions.h) and the
// keys that give them (controls/key_bindings.h) are written in.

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
