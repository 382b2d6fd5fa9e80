/*
 * Keeps one X connection of the game's own in a file-wide pointer, null before the check and again
 * after the closing. The check either returns with that pointer set to a display that offers GLX,
 * or ends the game.
 */
#include "app/display_check.h"

#include "common/common.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

namespace {

constexpr size_t MostDisplayNameBytesShown = 60;
const std::string NoWindow = " : la fen\xEAtre du jeu ne peut pas s'ouvrir";

Display* CheckedDisplay;

}

void open_display_check()
{
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        abort_with_message("DISPLAY non d\xE9" "fini" + NoWindow);
    const std::string shownName = printable_excerpt(name, MostDisplayNameBytesShown);
    CheckedDisplay = XOpenDisplay(name);
    if (!CheckedDisplay)
        abort_with_message("Affichage " + shownName + " inaccessible" + NoWindow);
    int errorBase = 0, eventBase = 0;
    if (!glXQueryExtension(CheckedDisplay, &errorBase, &eventBase))
        abort_with_message("L'affichage " + shownName + " n'offre pas OpenGL (GLX)" + NoWindow);
}

void close_display_check()
{
    if (CheckedDisplay)
        XCloseDisplay(CheckedDisplay);
    // The GLUT error handler closes too, perhaps after the connection has gone; null keeps
    // XCloseDisplay from getting it twice.
    CheckedDisplay = nullptr;
}

Display* checked_display()
{
    return CheckedDisplay;
}
