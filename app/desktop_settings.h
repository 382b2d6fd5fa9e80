#pragma once
// What the desktop asks of a new window, read before it opens: the scale of
// its contents (a 4K screen at 192 dpi wants every window twice as large)
// and whether a window manager will place it.

// Xlib's own name for a connection, without its macros, which clash with other headers.
typedef struct _XDisplay Display;

// The whole factor that the desktop's settings ask for: GDK_SCALE when it
// is a whole number from 1 on, else Xft.dpi in the X resources over 96 dpi,
// rounded down; 1 without either. resources may be null.
int scale_from_settings(const char* resources, const char* gdkScale);

// scale_from_settings on the display's resources and the environment.
int desktop_scale(Display* display);

// Whether a client redirects the placing of the screen's windows, as every
// window manager does; without one a window opens where it asks to.
bool window_manager_runs(Display* display);
