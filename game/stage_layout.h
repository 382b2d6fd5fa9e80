#pragma once
// The grid a stage's fixed layout fills, one digit a cell: what the stages
// are written in (game/stages.h) and what the level map is copied from
// (game/level_map.h).

#include <cstdint>
#include <string_view>

constexpr int32_t MapRows = 25;     // row 0 is the top row
constexpr int32_t MapColumns = 130; // column 0 is the leftmost

struct StageLayout {
    std::string_view rows[MapRows]; // top row first, MapColumns characters each
};
