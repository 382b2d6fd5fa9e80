#pragma once
// The view's scroll offset as a record, apart from the global one
// (game/actors.h), so that the level map draws at it (game/level_map.h)
// without the set-ups, which load the map.

#include <cstdint>

struct ViewOffsetRecord {
    int32_t x;    // screen x minus level x
    int32_t y;    // screen y minus level y
    int32_t step; // pixels per frame while an arrow key is held
};
