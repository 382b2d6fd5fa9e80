#pragma once
// The menu's entries, top to bottom: each one's text and what choosing it
// does. The entries are drawn, counted and chosen from this list alone.

#include <iterator>
#include <string_view>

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

// The entry with this text; -1 for none. Found by text, not by action:
// under UBSan, GCC cannot compare two functions' addresses at compile time.
constexpr int menu_entry(std::string_view text)
{
    for (int entry = 0; entry < MenuEntryCount; ++entry)
        if (MenuEntries[entry].text == text)
            return entry;
    return -1;
}

constexpr int NewGameEntry = menu_entry("New Game");
constexpr int ContinueEntry = menu_entry("Continue");
constexpr int QuitEntry = menu_entry("Quit");
