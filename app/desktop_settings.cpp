#include "app/desktop_settings.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double BaseDpi = 96;
// Far past any screen: a setting beyond it is taken for a mistake.
constexpr int LargestScale = 8;

// A whole number from 1 to LargestScale, or 0.
int whole_scale(const char* text)
{
    if (!text || !*text)
        return 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    return *end == '\0' && value >= 1 && value <= LargestScale ? int(value) : 0;
}

// The value of "Xft.dpi:" at the start of a line of the resources, or 0.
double xft_dpi(const char* resources)
{
    static const char Name[] = "Xft.dpi:";
    for (const char* line = resources; line && *line; line = std::strchr(line, '\n')) {
        line += *line == '\n';
        if (std::strncmp(line, Name, sizeof Name - 1) == 0)
            return std::strtod(line + sizeof Name - 1, nullptr);
    }
    return 0;
}

}

int scale_from_settings(const char* resources, const char* gdkScale)
{
    if (int scale = whole_scale(gdkScale))
        return scale;
    double dpi = xft_dpi(resources);
    if (!(dpi >= BaseDpi))
        return 1;
    return std::min(int(dpi / BaseDpi), LargestScale);
}

int desktop_scale(Display* display)
{
    return scale_from_settings(XResourceManagerString(display), std::getenv("GDK_SCALE"));
}

bool window_manager_runs(Display* display)
{
    XWindowAttributes root;
    return XGetWindowAttributes(display, DefaultRootWindow(display), &root) &&
           (root.all_event_masks & SubstructureRedirectMask) != 0;
}
