#pragma once
// Tells the desktop whose window this is: WM_CLASS "tarmigo", "Tarmigo"
// (which the menu entry's StartupWMClass names), _NET_WM_PID, and
// _NET_WM_ICON with the game's icon, so that a taskbar shows the game's icon
// and ties the window to its menu entry; and _NET_WM_NAME, the title (given
// in Latin-1, as GLUT set it for WM_NAME) in UTF-8, which window managers
// read first. Call once the window exists, with its GL context current.

#include <string>

void identify_window(const std::string& title);
