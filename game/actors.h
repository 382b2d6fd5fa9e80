#pragma once
// Everything that moves or can be touched: one fixed table of actors with the
// player in slot 0, the view's scroll offset, and the stages' set-ups.

#include "game/actor_kinds.h"
#include "game/stage_actors.h"

#include <cstdint>

// Actor.facing
constexpr int32_t FacingLeft = 0;  // drawn mirrored
constexpr int32_t FacingRight = 1; // drawn upright

constexpr float Gravity = 1000; // pixels per second squared, downwards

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

// A slot for every actor of the longest stage list, and a spare that no
// stage sets up, which never takes part.
constexpr int SpareSlots = 1;
constexpr int ActorCount = MostStageActors + SpareSlots;
constexpr int PlayerSlot = 0;
extern Actor ActorTable[ActorCount];

// Calls visit(actor) for each actor still in play, in slot order. Each one is
// tested when its turn comes, so an actor put out of play by an earlier one
// in the same frame takes no turn.
template <typename Visit>
void for_each_actor_in_play(Visit visit)
{
    for (Actor& actor : ActorTable)
        if (actor.alive > 0)
            visit(actor);
}

// What the set-ups give every actor they fill.
constexpr int32_t StartingLives = 4;
constexpr int32_t PatrolSpeed = 300; // pixels per second, to the right at first
constexpr int32_t AliveMark = 3;

struct ViewOffsetRecord {
    int32_t x;    // screen x minus level x
    int32_t y;    // screen y minus level y
    int32_t step; // pixels per frame while an arrow key is held
};

extern ViewOffsetRecord ViewOffset;

// View back to (0, 0), then stage 1's layout.
void reset_view(ViewOffsetRecord& view);
// The stage's actors (game/stage_actors.h) into their slots and every other
// slot out of play, then reset_view.
void setup_stage(int stage);
// Stage 1's set-up.
void setup_new_game();
