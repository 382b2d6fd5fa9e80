#pragma once
// The screens: the menu, play on each stage (with the game-over display),
// and the scrolling credits. Screen says which one runs.

#include "game/actors.h"
#include "game/menu_entries.h"
#include "game/screen_values.h"
#include "gfx/texture_table.h"

#include <cstdint>
#include <string>

// The screen that runs (game/screen_state.cpp).
extern int32_t Screen;          // one of the values above; the menu at start
extern int32_t LastPlayScreen;  // the play screen "Continue" goes back to

// Where each screen puts its texts, in window pixels from the lower-left
// corner: the position handed to draw_text (draw_text_centred for the credits).
struct TextPlace {
    float x, y;
    float scale;
};

// One text of a screen in the game's font (game/screen_text.cpp).
void draw_screen_text(const TextPlace& place, const std::string& text);

// The menu (game/menu_screen.cpp), its entries in game/menu_entries.h.
extern int32_t MenuSelection;   // highlighted menu entry, 0 to LastMenuEntry

constexpr TextPlace MenuTitlePlace = {50, 600, 1.05f};
constexpr TextPlace MenuAuthorPlace = {600, 550, 0.5f};
constexpr TextPlace FirstEntryPlace = {300, 450, 1}; // entry n is EntrySpacing lower than entry n - 1
constexpr float EntrySpacing = 100;
constexpr TextPlace KeysHintPlace = {100, 30, 0.6f};

// The menu's background and its fixed texts as one picture, made once the
// font is loaded, after which the background's own texture is released;
// without it (name 0) the menu draws them one by one.
extern Texture MenuPicture;
void prepare_menu_picture();

void draw_menu();
// The entry highlighted once this frame's PanUp and PanDown have moved it from selection.
int32_t menu_selection_after_arrows(int32_t selection);

// The play screen (game/play_screen.cpp), with its counts: each label, then its number.
constexpr TextPlace LivesLabelPlace = {40, 650, 0.5f};
constexpr TextPlace LivesNumberPlace = {245, 650, 0.5f};
constexpr TextPlace CoinsLabelPlace = {40, 550, 0.5f};
constexpr TextPlace CoinsNumberPlace = {300, 550, 0.5f};

// update_view_and_counts, then each actor in play taking its turn, then the
// background, the level, the counts, the game-over text and the actors as
// they stand at the end of the frame.
void run_play_screen();
// The arrow keys' panning, the coin pick-up and the game-over test.
void update_view_and_counts(Actor& player);

// The game-over display (game/game_over.cpp).
constexpr int32_t GameOverFrameCount = 500;
constexpr TextPlace GameOverPlace = {200, 300, 1};

// Once the player has no lives left: "GAME OVER" for 500 frames, then the menu.
void check_game_over(Actor& player);
// The "GAME OVER" text, while the player has no lives left.
void draw_game_over(const Actor& player);

// The credits (game/credits_screen.cpp): lines centred across the frame,
// CreditLineSpacing apart.
constexpr int CreditLineCount = 10;
extern const std::string CreditLines[CreditLineCount]; // Latin-1
constexpr float CreditLineSpacing = 50;
constexpr float CreditScale = 0.5f;
extern int64_t CreditsStartMs;  // ElapsedMs in the credits' first frame

// Starts the credits' scroll from the bottom edge.
void begin_credits();
// The play background with the credits' lines over it.
void run_credits_screen();
void draw_credits();
