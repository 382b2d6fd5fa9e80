#define GL_GLEXT_PROTOTYPES
#include "app/presenting/frame_target.h"

#include "app/presenting/frame_place.h"
#include "app/presenting/front_copies.h"
#include "app/presenting/shared_image_puts.h"
#include "app/presenting/sharp_scaling.h"
#include "app/window_size.h"
#include "app/x_errors.h"
#include "gfx/gl_capabilities.h"
#include "gfx/texture_frame_buffer.h"

#include <GL/freeglut.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <algorithm>

namespace {

enum class FrameTarget {
    NothingYet, // nothing drawn since the window's buffers may have been made anew
    Window,     // the window's back buffer
    OwnFrame,   // the game's frame buffer, scaled into the window or put into it
};

int WindowWidth, WindowHeight;    // as drawn into, from the last reshape
FrameTarget LastDrawnInto = FrameTarget::NothingYet;
bool OwnFrameUnavailable = false; // the GL refused to make it
TextureFrameBuffer OwnFrameBuffer; // its texture sampled by the even scaling; 0 until made

bool window_is_the_frame()
{
    return WindowWidth == WindowSize.width && WindowHeight == WindowSize.height;
}

// Whether the GL made it.
bool make_own_frame()
{
    if (make_texture_frame_buffer(OwnFrameBuffer, WindowSize.width, WindowSize.height, GL_LINEAR))
        return true;
    OwnFrameUnavailable = true;
    return false;
}

// Where the window shows the frame at its own size, and only where frames
// go to the window without a swap: elsewhere the back buffer is not shaded
// pixel by pixel, and a swap is what the display waits on.
bool puts_into_window()
{
    FramePlace place = place_frame(WindowWidth, WindowHeight, WindowSize.width, WindowSize.height);
    return place.width == WindowSize.width && place.height == WindowSize.height && front_copies_available() &&
           shared_image_puts_available();
}

FrameTarget current_target()
{
    if (OwnFrameUnavailable || !gl_offers_frame_buffers() || (window_is_the_frame() && !puts_into_window()))
        return FrameTarget::Window;
    return FrameTarget::OwnFrame;
}

FramePlace frame_place()
{
    if (LastDrawnInto != FrameTarget::OwnFrame)
        return {0, 0, WindowSize.width, WindowSize.height};
    return place_frame(WindowWidth, WindowHeight, WindowSize.width, WindowSize.height);
}

bool scaled_by_whole_factor(const FramePlace& place)
{
    return place.width % WindowSize.width == 0 && place.height % WindowSize.height == 0 &&
           place.width / WindowSize.width == place.height / WindowSize.height;
}

void scale_own_frame_into_window(const FramePlace& place)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!scaled_by_whole_factor(place) && sharp_scaling_available()) {
        draw_sharply_scaled(OwnFrameBuffer.texture, WindowSize.width, WindowSize.height, place, WindowWidth,
                            WindowHeight);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, OwnFrameBuffer.buffer);
    glBlitFramebuffer(0, 0, WindowSize.width, WindowSize.height, place.x, place.y, place.x + place.width,
                      place.y + place.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Each changed area alone, scaled as the whole frame is, so that its pixels
// come out as in a copy of the whole.
void scale_areas_into_window(const FramePlace& place, const FrameDamage& changes)
{
    glEnable(GL_SCISSOR_TEST);
    for (int index = 0; index < changes.count; ++index) {
        PixelArea area = window_pixels_of(place, changes.areas[index], WindowSize.width, WindowSize.height);
        glScissor(area.left, area.bottom, area.right - area.left, area.top - area.bottom);
        scale_own_frame_into_window(place);
    }
    glDisable(GL_SCISSOR_TEST);
}

void send_frame_to_window(const FrameDamage& changes)
{
    if (LastDrawnInto == FrameTarget::OwnFrame && puts_into_window()) {
        const FramePlace place = frame_place();
        const int frameTop = WindowHeight - place.y - place.height;
        const PixelArea frame{0, 0, WindowSize.width, WindowSize.height};
        if (changes.whole)
            blacken_around_frame(place.x, frameTop, WindowWidth, WindowHeight);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, OwnFrameBuffer.buffer);
        put_frame_areas(changes.whole ? &frame : changes.areas, changes.whole ? 1 : changes.count, place.x, frameTop);
        return;
    }
    bool copies = front_copies_available();
    bool whole = changes.whole || !copies;
    FramePlace place = frame_place();
    if (LastDrawnInto == FrameTarget::OwnFrame) {
        if (!whole) {
            scale_areas_into_window(place, changes);
        } else {
            // The bars beside the frame.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            scale_own_frame_into_window(place);
        }
    }
    if (!copies) {
        glutSwapBuffers();
        return;
    }
    if (whole) {
        const PixelArea window{0, 0, WindowWidth, WindowHeight};
        copy_to_front(&window, 1);
        return;
    }
    PixelArea shown[MostDamagedAreas];
    for (int index = 0; index < changes.count; ++index)
        shown[index] = window_pixels_of(place, changes.areas[index], WindowSize.width, WindowSize.height);
    copy_to_front(shown, changes.count);
}

}

void fit_frame_to_window(int width, int height)
{
    // A window larger than the GL can draw into crashes the software driver:
    // it is given back at the largest size the GL takes, when it says one.
    GLint largest[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largest);
    int drawnWidth = largest[0] > 0 ? std::min(width, int(largest[0])) : width;
    int drawnHeight = largest[1] > 0 ? std::min(height, int(largest[1])) : height;
    if (drawnWidth != width || drawnHeight != height)
        glutReshapeWindow(drawnWidth, drawnHeight);
    bool resized = WindowWidth != 0 && (drawnWidth != WindowWidth || drawnHeight != WindowHeight);
    WindowWidth = drawnWidth;
    WindowHeight = drawnHeight;
    glViewport(0, 0, WindowSize.width, WindowSize.height);
    // The software driver takes a resized window's new size for its buffers
    // at a swap, and they may be made anew at it. Its back buffer holds what
    // the window shows, so the swap shows nothing new; where frames are put
    // into the window from memory it shows an old frame until the next one,
    // which comes whole.
    if (resized) {
        begin_showing_frame();
        glutSwapBuffers();
        end_showing_frame();
    }
    if (LastDrawnInto != FrameTarget::OwnFrame)
        LastDrawnInto = FrameTarget::NothingYet;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, WindowSize.width, 0, WindowSize.height);
}

bool frame_holds_last_drawing()
{
    FrameTarget target = current_target();
    // A swapped back buffer holds nothing certain.
    return target == LastDrawnInto && (target == FrameTarget::OwnFrame || front_copies_available());
}

void draw_into_frame()
{
    LastDrawnInto = current_target();
    if (LastDrawnInto == FrameTarget::OwnFrame && OwnFrameBuffer.buffer == 0 && !make_own_frame())
        LastDrawnInto = FrameTarget::Window;
    if (gl_offers_frame_buffers())
        glBindFramebuffer(GL_FRAMEBUFFER, LastDrawnInto == FrameTarget::OwnFrame ? OwnFrameBuffer.buffer : 0);
}

void show_frame_in_window(const FrameDamage& changes)
{
    begin_showing_frame();
    send_frame_to_window(changes);
    end_showing_frame();
}
