#include "game/game_data.h"

#include "game/screens.h"
#include "gfx/glyph_font.h"
#include "gfx/texture_table.h"
#include "sound/sound_bank.h"

#include <string>

namespace {

const std::string FontPath = "Images/arial.ttf";
constexpr int FontSize = 60; // points

}

void start_reading_first_frame_data()
{
    start_reading_picture_group_ahead(FirstFramePictures);
}

void load_first_frame_data()
{
    load_picture_group(FirstFramePictures);
    load_font_charset(FontTable[GameFont], FontPath, FontSize);
}

void load_rest_of_game_data()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    // On a thread of its own, beside the pictures below: its libraries load
    // there, and the dynamic loader, which loads one library at a time, kept
    // the GL driver's and the first frame's shader code waiting on them.
    init_sound_bank();
    // Before the pictures of play, while the menu's background is the only
    // large picture held: the menu's picture is drawn from it.
    prepare_menu_picture();
    build_other_glyphs(FontTable[GameFont]);
    load_picture_group(PlayPictures);
    load_game_sounds();
}
