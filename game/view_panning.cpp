/*
 * Shifts the view by its own step for each arrow key held; opposite keys held together cancel out.
 */
#include "game/player.h"

#include "app/keyboard.h"

void pan_view(ViewOffsetRecord& view)
{
    if (KeyFlags[VirtualKey::Up] > 0)
        view.y -= view.step;
    if (KeyFlags[VirtualKey::Down] > 0)
        view.y += view.step;
    if (KeyFlags[VirtualKey::Right] > 0)
        view.x -= view.step;
    if (KeyFlags[VirtualKey::Left] > 0)
        view.x += view.step;
}
