#include "app/frame_clock.h"
#include "app/frame_pacer.h"
#include "app/game_start.h"

#include <GL/freeglut.h>

int main(int, char**)
{
    start_sdl();
    start_game();
    start_frame_pacing(FrameClock);
    glutMainLoop();
    return 0;
}
