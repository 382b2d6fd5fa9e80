/*
 * Copies the key counts once a frame, so that action_held and action_pressed answer from the same
 * snapshot until the next read.
 */
#include "controls/actions.h"

#include "controls/key_bindings.h"
#include "controls/keyboard.h"

int32_t ActionFlags[ActionCount];

void read_actions()
{
    for (int action = 0; action < ActionCount; ++action)
        ActionFlags[action] = KeyFlags[ActionKeys[action]];
}

bool action_held(Action action)
{
    return ActionFlags[action] > 0;
}

bool action_pressed(Action action)
{
    return ActionFlags[action] == 1;
}
