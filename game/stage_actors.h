#pragma once
// Where each stage's actors start, slot by slot, the player in slot 0: the
// stages' actors as designed (their maps are in game/stages.cpp). A list
// may be as long as its stage needs; the actor table (game/actors.h) has a
// slot for every actor of the longest.

#include "game/actor_kinds.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

// Stage 1.
inline constexpr ActorStart FirstStageActors[] = {
    {Player, Controlled, PlayerTexture, 300, 350},
    {Enemy, Bouncing, DynamiteTexture, 200, 1000},
    {PowerUp, Bouncing, MushroomTexture, 3200, 700},
    {Enemy, Patrol, HeavyEnemyTexture, 2000, 64},
    {Goal, Still, CastleTexture, 8000, 1100},
    {Enemy, Bouncing, DynamiteTexture, 700, 450},
    {Enemy, Bouncing, DynamiteTexture, 4000, 600},
    {Enemy, Patrol, HeavyEnemyTexture, 3000, 64},
    {Enemy, Patrol, HeavyEnemyTexture, 6800, 64},
    {Enemy, Patrol, HeavyEnemyTexture, 6600, 64},
    {Enemy, Patrol, DogTexture, 7600, 64},
    {Enemy, Patrol, DogTexture, 2000, 1170},
    {Enemy, Patrol, HeavyEnemyTexture, 2000, 470},
    {Enemy, Patrol, HeavyEnemyTexture, 2000, 64},
};

// Stage 2.
inline constexpr ActorStart SecondStageActors[] = {
    {Player, Controlled, PlayerTexture, 100, 64},
    {Enemy, Bouncing, DynamiteTexture, 6000, 320},
    {PowerUp, Bouncing, MushroomTexture, 3200, 700},
    {Enemy, Patrol, HeavyEnemyTexture, 2000, 64},
    {Goal, Still, CastleTexture, 8000, 300},
    {Enemy, Bouncing, DynamiteTexture, 5000, 1000},
    {Enemy, Bouncing, DynamiteTexture, 3900, 600},
    {Enemy, Patrol, HeavyEnemyTexture, 3000, 64},
    {Enemy, Patrol, HeavyEnemyTexture, 6800, 64},
    {Enemy, Patrol, HeavyEnemyTexture, 6600, 64},
    {Enemy, Patrol, DogTexture, 7600, 320},
    {Enemy, Patrol, DogTexture, 6000, 320},
    {Enemy, Patrol, HeavyEnemyTexture, 2000, 320},
    {Enemy, Patrol, HeavyEnemyTexture, 2000, 64},
};

constexpr int MostStageActors = int(std::max({std::size(FirstStageActors), std::size(SecondStageActors)}));

// One stage's list, however long.
struct ActorStarts {
    const ActorStart* starts;
    int count;

    template <size_t Count>
    constexpr ActorStarts(const ActorStart (&list)[Count]) : starts(list), count(int(Count))
    {
    }
    constexpr const ActorStart& operator[](int slot) const { return starts[slot]; }
};
