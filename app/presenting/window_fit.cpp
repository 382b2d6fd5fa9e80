#include "app/presenting/window_fit.h"

#include <GL/freeglut.h>

#include <algorithm>
#include <numeric>

namespace {

// What a window manager's title bar and borders take, which nobody can ask
// before the window exists. A manager that keeps panels clear shrinks the
// window further, and the frame scales to whatever it gives.
constexpr int FrameAllowanceX = 16;
constexpr int FrameAllowanceY = 48;

}

WindowExtent fit_window(WindowExtent frame, WindowExtent screen)
{
    WindowExtent room{screen.width - FrameAllowanceX, screen.height - FrameAllowanceY};
    // A screen smaller than the allowance itself is not worth fitting to.
    if (room.width <= 0 || room.height <= 0 || (frame.width <= room.width && frame.height <= room.height))
        return frame;
    // Whole steps of the frame's shape, 4 x 3 pixels for 1024 x 768, so that no bar is left.
    int unit = std::gcd(frame.width, frame.height);
    int steps = std::min(room.width / (frame.width / unit), room.height / (frame.height / unit));
    return {steps * (frame.width / unit), steps * (frame.height / unit)};
}

WindowExtent opening_window_size(WindowExtent frame, int scale)
{
    return fit_window({frame.width * scale, frame.height * scale},
                      {glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT)});
}
