#pragma once
// The player's numbers that the replay shows, one row each, in the order it
// shows them: each frame's line holds them all; route conditions test, and a
// step that does not hold describes, those with a word. A number added here
// is printed, tested and described wherever the replay shows the player.

#include "game/actors.h"

#include <cstdint>
#include <string>
#include <string_view>

struct PlayerNumber {
    const char* word;      // in route conditions and descriptions; null: in each frame's line only
    float Actor::*real;    // printed with three decimals, or
    int32_t Actor::*whole; // printed as it is
};

constexpr PlayerNumber PlayerNumbers[] = {
    {"x", &Actor::x, nullptr},         {"y", &Actor::y, nullptr},
    {"vy", &Actor::vy, nullptr},       {"lives", nullptr, &Actor::lives},
    {"coins", nullptr, &Actor::coins}, {"scale", nullptr, &Actor::scale},
    {"jumps", nullptr, &Actor::jumps}, {nullptr, nullptr, &Actor::growthFrames},
};

// The number with that word; null for none.
const PlayerNumber* player_number_named(std::string_view word);
double player_number(const PlayerNumber& number, const Actor& player);
// "300.000" or "4".
std::string player_number_text(const PlayerNumber& number, const Actor& player);
// All of them in order, one space apart: "300.000 350.000 0.000 4 0 1 0 0".
std::string player_numbers_line(const Actor& player);
