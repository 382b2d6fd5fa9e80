#pragma once
// A context that GLX made but that draws nothing (indirect GLX on a server
// whose own GL does not work) answers every query with nothing: the game
// would run in a black window. Without a GL of version 1.1 or later, it ends
// through abort_with_message, naming the display and what the GL said.
// Call once the window exists, with its context current.
void abort_unless_gl_draws();
