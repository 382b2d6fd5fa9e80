#include "game/screens.h"

#include "app/keyboard.h"
#include "game/level_map.h"
#include "gfx/sprites.h"
#include "sound/sound_bank.h"

#include <GL/gl.h>

#include <array>
#include <cstdlib>

int32_t MenuSelection;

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
const std::string KeysHint = "Touches : Q Z D P et les 4 fleches";

void draw_heading()
{
    draw_sprite(TextureTable[MenuBackgroundTexture], 0, 0, 1, 1, 0);
    glColor3f(0.9f, 0.8f, 0.5f);
    draw_screen_text(MenuTitlePlace, Title);
    draw_screen_text(MenuAuthorPlace, Author);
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

// Each test on its own, in this order: Up and Enter together act on the new entry.
void handle_menu_keys()
{
    MenuSelection = menu_selection_after_arrows(MenuSelection);
    if (KeyFlags[VirtualKey::Escape] == 1)
        std::exit(0);
    if (KeyFlags[VirtualKey::Enter] == 1)
        MenuEntries[MenuSelection].choose();
}

void draw_keys_hint()
{
    glColor3f(1, 0.8f, 0.7f);
    draw_screen_text(KeysHintPlace, KeysHint);
    glColor3f(1, 1, 1);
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
    if (KeyFlags[VirtualKey::Up] == 1 && selection > 0)
        selection -= 1;
    if (KeyFlags[VirtualKey::Down] == 1 && selection < LastMenuEntry)
        selection += 1;
    return selection;
}

// The keys are handled after the entries are drawn, so that a new highlight
// shows in the next frame.
void draw_menu()
{
    draw_heading();
    draw_entries();
    handle_menu_keys();
    draw_keys_hint();
}
