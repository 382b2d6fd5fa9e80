#include "app/game_start.h"

#include "app/frame_loop.h"
#include "game/actors.h"
#include "gfx/glyph_font.h"
#include "gfx/texture_table.h"
#include "sound/sound_bank.h"

#include <SDL.h>

#include <cstdlib>

void start_sdl()
{
    SDL_Init(SDL_INIT_NOPARACHUTE);
    std::atexit(SDL_Quit);
}

void start_game()
{
    create_window(WindowSize, 1024, 768, "Programme vierge");
    load_game_textures();
    load_font(FontTable[GameFont], "Images/arial.ttf", 60);
    load_game_sounds();
    reset_view(ViewOffset);
}
