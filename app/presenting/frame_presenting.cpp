#include "app/presenting/frame_presenting.h"

#include "app/presenting/frame_target.h"
#include "gfx/draw_record.h"

#include <GL/freeglut.h>

#include <cstdint>

namespace {

// Counted, never cleared: Xlib reads events inside the copy or the swap that
// shows a frame, so a loss may arrive while a frame is shown and must still
// count once it is.
uint64_t FrameLosses = 1;    // nothing presented yet
uint64_t LossesRepaired = 0; // those up to here are covered by a whole frame shown

}

void begin_frame_drawing()
{
    open_draw_record();
}

void present_frame_if_changed()
{
    const uint64_t losses = FrameLosses;
    const bool windowNeedsFrame = losses != LossesRepaired;
    FrameDamage changes = noted_changes();
    // A frame drawn where the last one is not kept is drawn whole.
    if (!frame_holds_last_drawing() && (windowNeedsFrame || !no_damage(changes)))
        changes.whole = true;
    if (no_damage(changes) && !windowNeedsFrame) {
        drop_draw_record();
        return;
    }
    draw_into_frame();
    if (no_damage(changes)) {
        drop_draw_record();
    } else {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        draw_noted_calls(changes);
    }
    show_frame_in_window(windowNeedsFrame ? WholeFrame : changes);
    LossesRepaired = losses;
}

void window_lost_its_frame()
{
    FrameLosses += 1;
}
