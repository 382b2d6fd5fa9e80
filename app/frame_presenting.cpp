/*
 * Chooses for each frame between dropping the noted drawing, redrawing its changed parts and
 * showing the whole frame. begin_frame_drawing opens the record that present_frame_if_changed then
 * draws or drops; WindowNeedsFrame carries a request from window_lost_its_frame to the next
 * presentation.
 */
#include "app/frame_presenting.h"

#include "app/frame_target.h"
#include "gfx/draw_record.h"

#include <GL/freeglut.h>

namespace {

bool WindowNeedsFrame = true; // nothing presented yet

}

void begin_frame_drawing()
{
    open_draw_record();
}

void present_frame_if_changed()
{
    FrameDamage changes = noted_changes();
    // A frame drawn where the last one is not kept is drawn whole.
    if (!frame_holds_last_drawing() && (WindowNeedsFrame || !no_damage(changes)))
        changes.whole = true;
    if (no_damage(changes) && !WindowNeedsFrame) {
        drop_draw_record();
        return;
    }
    draw_into_frame();
    // No damage here means that the window lost its picture while the place drawn into still holds
    // it: copying is enough, without drawing.
    if (no_damage(changes)) {
        drop_draw_record();
    } else {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        draw_noted_calls(changes);
    }
    show_frame_in_window(WindowNeedsFrame ? WholeFrame : changes);
    WindowNeedsFrame = false;
}

void window_lost_its_frame()
{
    WindowNeedsFrame = true;
}
