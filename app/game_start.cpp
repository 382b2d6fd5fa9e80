#include "app/game_start.h"

#include "app/window.h"
#include "game/actors.h"
#include "game/game_data.h"
#include "gfx/frame_size.h"

#include <SDL.h>

#include <cstdlib>

namespace {

const std::string WindowTitle = "Programme vierge";

}

void start_sdl()
{
    // No SDL_Init: the sound system has started SDL before its own thread,
    // and SDL_Init would now only clear the error text that thread may read.
    std::atexit(SDL_Quit);
}

void start_game()
{
    start_reading_first_frame_data();
    // The window is exactly the frame the screens draw in.
    create_window(WindowSize, int(FrameWidth), int(FrameHeight), WindowTitle);
    load_first_frame_data(); // the rest once the first frame is on the screen (app/frame_loop.cpp)
    reset_view(ViewOffset);
}
