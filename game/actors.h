#pragma once
// Everything that moves or can be touched: one fixed table of actors with the
// player in slot 0, the view's scroll offset, and the stages' set-ups.

#include "game/actor_kinds.h"
#include "game/actor_record.h"
#include "game/stage_actors.h"
#include "game/view_offset.h"

#include <cstdint>

constexpr float Gravity = 1000; // pixels per second squared, downwards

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

extern ViewOffsetRecord ViewOffset;

// View back to (0, 0), then stage 1's layout.
void reset_view(ViewOffsetRecord& view);
// The stage's actors (game/stage_actors.h) into their slots and every other
// slot out of play, then reset_view.
void setup_stage(int stage);
// Stage 1's set-up.
void setup_new_game();
