#include "game/actors.h"

#include "game/level_map.h"
#include "gfx/texture_table.h"

Actor ActorTable[ActorCount];
ViewOffsetRecord ViewOffset;

namespace {

constexpr int32_t ViewStep = 10;
constexpr int SetUpSlots = 14; // slot 14 is never set up and never takes part

struct Position {
    float x, y;
};

struct ActorSetUp {
    ActorType type;
    MoveMode mode;
    TextureIndex texture;
    Position start[2]; // on stage 1, on stage 2
};

const ActorSetUp ActorSetUps[SetUpSlots] = {
    {Player, Controlled, PlayerTexture, {{300, 350}, {100, 64}}},
    {Enemy, Bouncing, DynamiteTexture, {{200, 1000}, {6000, 320}}},
    {PowerUp, Bouncing, MushroomTexture, {{3200, 700}, {3200, 700}}},
    {Enemy, Patrol, HeavyEnemyTexture, {{2000, 64}, {2000, 64}}},
    {Goal, Still, CastleTexture, {{8000, 1100}, {8000, 300}}},
    {Enemy, Bouncing, DynamiteTexture, {{700, 450}, {5000, 1000}}},
    {Enemy, Bouncing, DynamiteTexture, {{4000, 600}, {3900, 600}}},
    {Enemy, Patrol, HeavyEnemyTexture, {{3000, 64}, {3000, 64}}},
    {Enemy, Patrol, HeavyEnemyTexture, {{6800, 64}, {6800, 64}}},
    {Enemy, Patrol, HeavyEnemyTexture, {{6600, 64}, {6600, 64}}},
    {Enemy, Patrol, DogTexture, {{7600, 64}, {7600, 320}}},
    {Enemy, Patrol, DogTexture, {{2000, 1170}, {6000, 320}}},
    {Enemy, Patrol, HeavyEnemyTexture, {{2000, 470}, {2000, 320}}},
    {Enemy, Patrol, HeavyEnemyTexture, {{2000, 64}, {2000, 64}}},
};

Actor fresh_actor(const ActorSetUp& setUp, const Position& start)
{
    Actor actor{};
    actor.x = start.x;
    actor.y = start.y;
    actor.vy = 0;
    actor.lives = StartingLives;
    actor.facing = FacingRight;
    actor.coins = 0;
    actor.gameOverFrames = 0;
    actor.texture = setUp.texture;
    actor.type = setUp.type;
    actor.mode = setUp.mode;
    actor.scale = 1;
    actor.growthFrames = 0;
    actor.speed = PatrolSpeed;
    actor.alive = AliveMark;
    actor.jumps = 0;
    return actor;
}

void set_up_stage(int stage)
{
    for (int slot = 0; slot < SetUpSlots; ++slot) {
        const ActorSetUp& setUp = ActorSetUps[slot];
        ActorTable[slot] = fresh_actor(setUp, setUp.start[stage - 1]);
    }
    reset_view(ViewOffset);
}

}

void reset_view(ViewOffsetRecord& view)
{
    view.x = 0;
    view.y = 0;
    view.step = ViewStep;
    load_stage_layout(1);
}

void setup_new_game()
{
    set_up_stage(1);
}

void setup_next_stage()
{
    set_up_stage(2);
}
