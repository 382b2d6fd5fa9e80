#include "app/frame_pacer.h"
#include "app/game_start.h"

#include <GL/freeglut.h>
#include <SDL.h>

#include <cstdlib>

int main(int, char**)
{
    // The game uses no SDL subsystem of its own; the sound system has started audio already.
    SDL_Init(SDL_INIT_NOPARACHUTE);
    std::atexit(SDL_Quit);

    start_game();
    start_frame_pacing();
    glutMainLoop();
    return 0;
}
