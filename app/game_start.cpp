/*
 * Sets up SDL, and separately the window and the game's data. The window is created before the
 * pictures load, since GL calls need its current context.
 */
#include "app/game_start.h"

#include "app/window.h"
#include "game/actors.h"
#include "game/screens.h"
#include "gfx/glyph_font.h"
#include "gfx/sprites.h"
#include "gfx/texture_table.h"
#include "sound/sound_bank.h"

#include <SDL.h>

#include <cstdlib>

namespace {

const std::string WindowTitle = "Programme vierge";
const std::string FontPath = "Images/arial.ttf";
constexpr int FontSize = 60; // points

}

void start_sdl()
{
    // The flag asks SDL not to catch fatal signals itself.
    SDL_Init(SDL_INIT_NOPARACHUTE);
    // Registered with atexit so that it also runs when the game ends through std::exit, as it does
    // on F2.
    std::atexit(SDL_Quit);
}

void start_game()
{
    // The window is exactly the frame the screens draw in.
    create_window(WindowSize, int(FrameWidth), int(FrameHeight), WindowTitle);
    load_game_textures();
    load_font(FontTable[GameFont], FontPath, FontSize);
    prepare_menu_picture();
    load_game_sounds();
    reset_view(ViewOffset);
}
