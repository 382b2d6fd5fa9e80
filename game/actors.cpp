/*
 * Fills the actor table from a stage's list of starts and puts the view back to its origin. A new
 * game is simply the first stage's set-up.
 */
#include "game/actors.h"

#include "game/level_map.h"
#include "game/stages.h"

Actor ActorTable[ActorCount];
ViewOffsetRecord ViewOffset;

namespace {

constexpr int32_t ViewStep = 10;

Actor fresh_actor(const ActorStart& start)
{
    Actor actor{};
    actor.x = start.x;
    actor.y = start.y;
    actor.vy = 0;
    actor.lives = StartingLives;
    actor.facing = FacingRight;
    actor.coins = 0;
    actor.gameOverFrames = 0;
    actor.texture = start.texture;
    actor.type = start.type;
    actor.mode = start.mode;
    actor.scale = 1;
    actor.growthFrames = 0;
    actor.speed = PatrolSpeed;
    actor.alive = AliveMark;
    actor.jumps = 0;
    return actor;
}

}

void reset_view(ViewOffsetRecord& view)
{
    view.x = 0;
    view.y = 0;
    view.step = ViewStep;
    load_stage_layout(FirstStage);
}

void setup_stage(int stage)
{
    const ActorStarts& actors = Stages[stage - FirstStage].actors;
    // Slots past the list are zeroed, so alive is 0 and for_each_actor_in_play skips them.
    for (int slot = 0; slot < ActorCount; ++slot)
        ActorTable[slot] = slot < actors.count ? fresh_actor(actors[slot]) : Actor{};
    // This also loads the first stage's layout, so a caller setting up another stage must load
    // that stage's layout afterwards, as reach_goal does.
    reset_view(ViewOffset);
}

void setup_new_game()
{
    setup_stage(FirstStage);
}
