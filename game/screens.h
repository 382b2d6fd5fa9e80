#pragma once
// The four screens: the menu, play on either stage (with the game-over
// display), and the scrolling credits. Screen says which one runs.

#include "game/actors.h"

#include <cstdint>
#include <string>

enum ScreenValue : int32_t {
    MenuScreen = 0,
    FirstStageScreen = 1,
    SecondStageScreen = 2,
    CreditsScreen = 3,
};

extern int32_t Screen;          // a ScreenValue; the menu at start
extern int32_t LastPlayScreen;  // the play screen "Continue" goes back to
extern int32_t MenuSelection;   // highlighted menu entry, 0 to 2
extern int64_t CreditsStartMs;  // ElapsedMs in the credits' first frame

constexpr int MenuEntryCount = 3;
constexpr int NewGameEntry = 0;
constexpr int ContinueEntry = 1;
constexpr int QuitEntry = 2;
extern const std::string MenuEntries[MenuEntryCount];

constexpr int CreditLineCount = 10;
extern const std::string CreditLines[CreditLineCount]; // Latin-1

constexpr int32_t GameOverFrameCount = 500;

void draw_menu();
void run_play_screen();
// Once the player has no lives left: "GAME OVER" for 500 frames, then the menu.
void check_game_over(Actor& player);
// Starts the credits' scroll from the bottom edge.
void begin_credits();
void draw_credits();
