#pragma once
// Tells the desktop whose window this is: WM_CLASS "tarmigo", "Tarmigo"
// (which the menu entry's StartupWMClass names), _NET_WM_PID, and
// _NET_WM_ICON with the game's icon, so that a taskbar shows the game's icon
// and ties the window to its menu entry. The title is left as it is.
// Call once the window exists, with its GL context current.
void identify_window();
