#include "game/screens.h"

#include "app/keyboard.h"
#include "game/level_map.h"
#include "gfx/sprites.h"
#include "sound/sound_bank.h"

#include <GL/gl.h>

#include <cstdlib>

int32_t MenuSelection;
const std::string MenuEntries[MenuEntryCount] = {"New Game", "Continue", "Quit"};

namespace {

constexpr int LastEntry = MenuEntryCount - 1;

// Kept as strings for the whole run, so that drawing them allocates nothing.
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
        draw_screen_text(place, MenuEntries[entry]);
    }
}

void start_new_game()
{
    setup_new_game();
    load_stage_layout(1);
    Screen = FirstStageScreen;
    play_sound(SoundBank, StartSound);
}

void choose_entry()
{
    if (MenuSelection == NewGameEntry)
        start_new_game();
    else if (MenuSelection == ContinueEntry)
        Screen = LastPlayScreen;
    else if (MenuSelection == QuitEntry)
        std::exit(0);
}

// Each test on its own, in this order: Up and Enter together act on the new entry.
void handle_menu_keys()
{
    if (KeyFlags[VirtualKey::Up] == 1 && MenuSelection > 0)
        MenuSelection -= 1;
    if (KeyFlags[VirtualKey::Down] == 1 && MenuSelection < LastEntry)
        MenuSelection += 1;
    if (KeyFlags[VirtualKey::Escape] == 1)
        std::exit(0);
    if (KeyFlags[VirtualKey::Enter] == 1)
        choose_entry();
}

void draw_keys_hint()
{
    glColor3f(1, 0.8f, 0.7f);
    draw_screen_text(KeysHintPlace, KeysHint);
    glColor3f(1, 1, 1);
}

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
