#include "game/actor_behaviour.h"

#include "clock/frame_clock.h"
#include "game/level_map.h"
#include "game/player.h"
#include "gfx/sprites.h"

namespace {

void bounce(Actor& actor, float dt)
{
    actor.vy -= Gravity * dt;
    float ny = actor.y + actor.vy * dt;
    // A ceiling has the same effect as a floor: the actor stays pressed under it.
    if (is_blocked(actor, int32_t(actor.x), int32_t(ny)))
        actor.vy = BounceSpeed;
    else
        actor.y = ny;
}

// No gravity: a patrolling actor keeps its height over a gap. It may overlap
// the block for the frame in which it turns.
void patrol(Actor& actor, float dt)
{
    actor.x += float(actor.speed) * dt;
    if (is_blocked(actor, int32_t(actor.x), int32_t(actor.y)))
        actor.speed = -actor.speed;
}

}

void draw_actor(const Actor& actor)
{
    const Texture& picture = TextureTable[actor.texture];
    float x = float(ViewOffset.x) + actor.x;
    float y = float(ViewOffset.y) + actor.y;
    float scale = float(actor.scale);
    if (actor.facing == FacingRight)
        draw_sprite(picture, x, y, scale, scale, 0);
    else if (actor.facing == FacingLeft)
        draw_sprite_mirrored(picture, x, y, scale, scale);
}

void take_turn(Actor& actor)
{
    move_actor(actor);
    touch_player(actor);
}

void move_actor(Actor& actor)
{
    float dt = FrameClock.dt;
    switch (actor.mode) {
    case Controlled:
        update_player(actor);
        break;
    case Bouncing:
        bounce(actor, dt);
        break;
    case Patrol:
        patrol(actor, dt);
        break;
    default:
        break;
    }
}
