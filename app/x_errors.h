#pragma once
// X errors and a lost X connection end the game through abort_with_message,
// in French, where Xlib would print an English line and exit without
// ERROR.txt. The one exception is a request that shows a frame: a copy or a
// swap racing a window that is being resized may ask for pixels the window
// no longer has. Such an error costs only that frame, and the window is
// then said to have lost its frame, so that it gets the next one whole.

// Installs the handlers for every connection of the process; call before
// glutInit.
void route_x_errors(void (*windowLostItsFrame)());

// Around the requests that show a frame on the current GL context's display.
void begin_showing_frame();
void end_showing_frame();
