#pragma once
// One actor's record, apart from the table of them (game/actors.h), so that
// the level map can test an actor's box (game/level_map.h) without the
// set-ups, which load the map.

#include <cstdint>

// Actor.facing
constexpr int32_t FacingLeft = 0;  // drawn mirrored
constexpr int32_t FacingRight = 1; // drawn upright

struct Actor {
    float x;                // level pixels, lower-left corner of the box
    float y;                // up is positive
    float vy;               // pixels per second, positive upwards
    int32_t lives;          // player only
    int32_t facing;         // 1 right (upright), 0 left (mirrored), other: not drawn
    int32_t coins;          // player: coins towards the next life, below CoinsPerLife between frames
    int32_t gameOverFrames; // player: frames of the game-over display so far
    int32_t texture;        // TextureTable index; its size is also the box
    int32_t type;           // ActorType
    int32_t mode;           // MoveMode
    int32_t scale;          // drawing scale, 1 or 5 while the player is grown
    int32_t growthFrames;   // player: frames spent grown
    int32_t speed;          // Patrol: pixels per second, the sign is the direction
    int32_t alive;          // takes part in play while above 0
    int32_t jumps;          // player: jumps started since it last stood or hit a ceiling
};
