#include "game/screens.h"

#include "controls/actions.h"
#include "controls/key_bindings.h"
#include "game/level_map.h"
#include "gfx/offscreen_picture.h"
#include "gfx/sprites.h"
#include "sound/sound_bank.h"

#include <GL/gl.h>

#include <array>
#include <cstdlib>

int32_t MenuSelection;
Texture MenuPicture;

namespace {

// Kept as strings for the whole run, so that drawing them allocates nothing.
const std::array<std::string, MenuEntryCount> EntryTexts = [] {
    std::array<std::string, MenuEntryCount> texts;
    for (int entry = 0; entry < MenuEntryCount; ++entry)
        texts[entry] = MenuEntries[entry].text;
    return texts;
}();
const std::string Title = "TARMIGO";
const std::string Author = "par BELMARO";

// The background with the texts that never change. The keys' hint lies
// apart from the entries, so it may come before them.
void draw_fixed_part()
{
    draw_sprite(TextureTable[MenuBackgroundTexture], 0, 0, 1, 1, 0);
    glColor3f(0.9f, 0.8f, 0.5f);
    draw_screen_text(MenuTitlePlace, Title);
    draw_screen_text(MenuAuthorPlace, Author);
    glColor3f(1, 0.8f, 0.7f);
    draw_screen_text(KeysHintPlace, keys_hint());
}

void draw_entries()
{
    glColor3f(1, 1, 1);
    for (int entry = 0; entry < MenuEntryCount; ++entry) {
        if (entry == MenuSelection)
            glColor3f(1, 0, 0);
        else
            glColor3f(1, 1, 0);
        TextPlace place = FirstEntryPlace;
        place.y -= EntrySpacing * float(entry);
        draw_screen_text(place, EntryTexts[entry]);
    }
}

// Each test on its own, in this order: up and choose together act on the new entry.
void handle_menu_keys()
{
    MenuSelection = menu_selection_after_arrows(MenuSelection);
    if (action_pressed(Back))
        std::exit(0);
    if (action_pressed(Choose))
        MenuEntries[MenuSelection].choose();
}

}

void prepare_menu_picture()
{
    MenuPicture = draw_into_texture(int32_t(FrameWidth), int32_t(FrameHeight), draw_fixed_part);
    // The picture holds the whole background: its own texture is drawn no more.
    Texture& background = TextureTable[MenuBackgroundTexture];
    if (MenuPicture.name != 0 && background.name != 0) {
        glDeleteTextures(1, &background.name);
        background.name = 0;
    }
}

void choose_new_game()
{
    setup_new_game();
    load_stage_layout(FirstStage);
    Screen = FirstStageScreen;
    play_sound(SoundBank, StartSound);
}

void choose_continue()
{
    Screen = LastPlayScreen;
}

void choose_quit()
{
    std::exit(0);
}

int32_t menu_selection_after_arrows(int32_t selection)
{
    if (action_pressed(PanUp) && selection > 0)
        selection -= 1;
    if (action_pressed(PanDown) && selection < LastMenuEntry)
        selection += 1;
    return selection;
}

// The actions first, so that a new highlight shows in the frame that saw the
// key. When choosing starts play, the menu is still drawn, and the first play
// frame over it.
void draw_menu()
{
    handle_menu_keys();
    // The glyphs' edges are the software rasteriser's slow path: drawn once
    // into the picture, they cost one opaque quad a frame.
    if (MenuPicture.name != 0)
        draw_sprite(MenuPicture, 0, 0, 1, 1, 0);
    else
        draw_fixed_part();
    draw_entries();
    // The other screens' texts are white.
    glColor3f(1, 1, 1);
}
