#pragma once
// The menu's entries, top to bottom: each one's choice, its text and what
// choosing it does. The entries are drawn, counted and chosen from this list
// alone, and found by their choice, so that a text may change.

#include <iterator>

// game/menu_screen.cpp
void choose_new_game(); // stage 1 afresh, with the start sound
void choose_continue();  // back to the stage played last, as it was left
void choose_quit();      // ends the program

// What an entry is, whatever its text says.
enum class MenuChoice { NewGame, Continue, Quit };

struct MenuEntry {
    MenuChoice choice;
    const char* text;
    void (*choose)();
};

constexpr MenuEntry MenuEntries[] = {
    {MenuChoice::NewGame, "New Game", choose_new_game},
    {MenuChoice::Continue, "Continue", choose_continue},
    {MenuChoice::Quit, "Quit", choose_quit},
};
constexpr int MenuEntryCount = int(std::size(MenuEntries));
constexpr int LastMenuEntry = MenuEntryCount - 1;

// The entry for this choice; -1 for none. Not found by its function: under
// UBSan, GCC cannot compare two functions' addresses at compile time.
constexpr int menu_entry(MenuChoice choice)
{
    for (int entry = 0; entry < MenuEntryCount; ++entry)
        if (MenuEntries[entry].choice == choice)
            return entry;
    return -1;
}

constexpr int NewGameEntry = menu_entry(MenuChoice::NewGame);
constexpr int ContinueEntry = menu_entry(MenuChoice::Continue);
constexpr int QuitEntry = menu_entry(MenuChoice::Quit);
