/*
 * Scrolls the level by changing the view's offset one step per call while keys are held.
 */
#include "game/player.h"

#include "controls/actions.h"

void pan_view(ViewOffsetRecord& view)
{
    // Separate tests, so opposite keys cancel and two neighbouring ones scroll diagonally.
    if (action_held(PanUp))
        view.y -= view.step;
    if (action_held(PanDown))
        view.y += view.step;
    if (action_held(PanRight))
        view.x -= view.step;
    if (action_held(PanLeft))
        view.x += view.step;
}
