#pragma once
// The player's control: walking, falling, two jumps before landing, coins,
// growth after the power-up, the attack, and the arrow keys' view panning.

#include "game/actors.h"

#include <cstdint>

constexpr float WalkSpeed = 500;            // pixels per second
constexpr float JumpSpeed = 600;            // pixels per second, upwards
constexpr int32_t JumpsBeforeLanding = 2;
constexpr int32_t GrowthFrameCount = 1000;  // frames the player stays grown
constexpr int32_t GrownScale = 5;
constexpr int32_t CoinsPerLife = 10;

// game/view_panning.cpp: the four arrow keys, each on its own; the level
// moves opposite to the arrow.
void pan_view(ViewOffsetRecord& view);

// game/coins.cpp: whether the player's box at (x, y) covers a coin cell, and
// the pick-up, at most one coin a frame however many coin cells the box covers.
bool coin_under_player(int32_t x, int32_t y);
void collect_coins(Actor& player);

// game/player.cpp: walking, falling, jumping, growth and the attack, by the keys held.
void update_player(Actor& player);
// game/player_attack.cpp: while P is held, the cells that the blast beside
// the player covers are cleared, and its picture is drawn there.
void attack(const Actor& player);
void draw_attack(const Actor& player);
