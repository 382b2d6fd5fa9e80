// TARMIGO's whole life, in the order it runs.
//
// Before main, app/static_start_up.cpp has made SIGPIPE harmless and a
// failed allocation end through ERROR.txt, put /dev/null on any closed
// standard descriptor, started the frame clock and taken the first keyboard
// snapshot. The stage layouts, menu entries and credit lines are constants
// that static initialisation builds too.

#include "app/frame_pacer.h"
#include "app/game_start.h"
#include "clock/frame_clock.h"
#include "controls/key_bindings.h"

#include <GL/freeglut.h>

int main(int, char**)
{
    start_sdl();                    // app/game_start.h: SDL_Quit at exit
    bind_player_keys();             // controls/key_bindings.h: the player's touches.txt, or today's keys
    start_game();                   // app/game_start.h: the window (app/window.cpp: the display checked,
                                    // the rasteriser's threads chosen), the menu's picture and the font, the view
    start_frame_pacing(FrameClock); // app/frame_pacer.h: frames 1/60 s apart
    // GLUT now calls display_frame (app/frame_loop.cpp) for every frame: the
    // clock, the keys and their actions, the sounds, the current screen, the
    // frame scaled to the window, the swap, after the first frame the sound
    // system's start on a thread of its own and the rest of the game's
    // pictures and its sounds (game/game_data.h), then the sleep until the
    // next frame. It never returns: the game ends through exit, from the
    // menu, from F2 or when the window closes.
    glutMainLoop();
    return 0;
}
