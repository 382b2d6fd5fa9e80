#pragma once
// The menu's entries, top to bottom: each one's text and what choosing it
// does. The entries are drawn, counted and chosen from this list alone.

#include <iterator>

// game/menu_screen.cpp
void choose_new_game(); // stage 1 afresh, with the start sound
void choose_continue();  // back to the stage played last, as it was left
void choose_quit();      // ends the program

struct MenuEntry {
    const char* text;
    void (*choose)();
};

constexpr MenuEntry MenuEntries[] = {
    {"New Game", choose_new_game},
    {"Continue", choose_continue},
    {"Quit", choose_quit},
};
constexpr int MenuEntryCount = int(std::size(MenuEntries));
constexpr int LastMenuEntry = MenuEntryCount - 1;

// The entry that does choose; -1 for none.
constexpr int menu_entry(void (*choose)())
{
    for (int entry = 0; entry < MenuEntryCount; ++entry)
        if (MenuEntries[entry].choose == choose)
            return entry;
    return -1;
}

constexpr int NewGameEntry = menu_entry(choose_new_game);
constexpr int ContinueEntry = menu_entry(choose_continue);
constexpr int QuitEntry = menu_entry(choose_quit);
