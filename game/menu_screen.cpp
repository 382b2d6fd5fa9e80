#include "game/screens.h"

#include "app/keyboard.h"
#include "game/level_map.h"
#include "gfx/sprites.h"
#include "gfx/text.h"
#include "sound/sound_bank.h"

#include <GL/gl.h>

#include <cstdlib>

int32_t MenuSelection;
const std::string MenuEntries[MenuEntryCount] = {"New Game", "Continue", "Quit"};

namespace {

// Kept as strings for the whole run, so that drawing them allocates nothing.
const std::string Title = "TARMIGO";
const std::string Author = "par BELMARO";
const std::string KeysHint = "Touches : Q Z D P et les 4 fleches";

void draw_entries()
{
    const GlyphFont& font = FontTable[GameFont];
    for (int entry = 0; entry < MenuEntryCount; ++entry) {
        if (entry == MenuSelection)
            glColor3f(1, 0, 0);
        else
            glColor3f(1, 1, 0);
        draw_text(font, 300, float(450 - 100 * entry), MenuEntries[entry], 1);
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
    if (KeyFlags[VirtualKey::Down] == 1 && MenuSelection <= 1)
        MenuSelection += 1;
    if (KeyFlags[VirtualKey::Escape] == 1)
        std::exit(0);
    if (KeyFlags[VirtualKey::Enter] == 1)
        choose_entry();
}

}

void draw_menu()
{
    const GlyphFont& font = FontTable[GameFont];
    draw_sprite(TextureTable[MenuBackgroundTexture], 0, 0, 1, 1, 0);
    glColor3f(0.9f, 0.8f, 0.5f);
    draw_text(font, 50, 600, Title, 1.05f);
    draw_text(font, 600, 550, Author, 0.5f);
    glColor3f(1, 1, 1);
    draw_entries();
    handle_menu_keys();
    glColor3f(1, 0.8f, 0.7f);
    draw_text(font, 100, 30, KeysHint, 0.6f);
    glColor3f(1, 1, 1);
}
