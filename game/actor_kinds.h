#pragma once
// What an actor is, how it moves and where a stage starts it: the words of
// the stages' actor lists (game/stage_actors.h) and of the actor table
// (game/actors.h).

#include "gfx/texture_table.h"

#include <cstdint>

enum ActorType : int32_t {
    Player = 0,
    Enemy = 1,
    PowerUp = 2,
    Goal = 3,
};

enum MoveMode : int32_t {
    Controlled = 0,
    Bouncing = 1,
    Still = 2,
    Patrol = 3,
};

struct ActorStart {
    ActorType type;
    MoveMode mode;
    TextureIndex texture;
    float x, y; // level pixels, lower-left corner
};
