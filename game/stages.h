#pragma once
// The stages, one record each: the map the level is copied from and where
// its actors start. StageCount says how many there are; the goal leads from
// each stage to the next and from the last to the credits, and stage n
// plays on screen n (game/screens.h).

#include "game/stage_actors.h"
#include "game/stage_layout.h"

constexpr int StageCount = 2;
constexpr int FirstStage = 1;

struct Stage {
    StageLayout layout;
    ActorStarts actors; // slot by slot, the player in slot 0
};

// game/stages.cpp: stage n is Stages[n - 1].
extern const Stage Stages[StageCount];

constexpr bool is_stage(int stage)
{
    return stage >= FirstStage && stage < FirstStage + StageCount;
}

inline const StageLayout& stage_layout(int stage)
{
    return Stages[stage - FirstStage].layout;
}
