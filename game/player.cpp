#include "game/player.h"

#include "clock/frame_clock.h"
#include "controls/actions.h"
#include "game/level_map.h"
#include "gfx/texture_table.h"
#include "sound/sound_bank.h"

namespace {

// One walking step: the view scrolls by it even when the move is then blocked.
int32_t walk_step(Actor& player, int32_t facing, float speed, float dt)
{
    player.facing = facing;
    int32_t step = int32_t(speed * dt);
    ViewOffset.x -= step;
    return int32_t(player.x + float(step));
}

// With both actions held the view changes cancel and the left step wins.
int32_t walking_target(Actor& player, float dt)
{
    int32_t nx = int32_t(player.x);
    if (action_held(WalkRight))
        nx = walk_step(player, FacingRight, WalkSpeed, dt);
    if (action_held(WalkLeft))
        nx = walk_step(player, FacingLeft, -WalkSpeed, dt);
    return nx;
}

// The grown player clears the square it would cover at its drawn size.
void grow(Actor& player)
{
    float side = float(GrownScale * TextureTable[player.texture].width);
    clear_cells(covered_cells(player.x, player.y, player.x + side, player.y + side));
    player.growthFrames += 1;
    if (player.growthFrames == GrowthFrameCount) {
        player.growthFrames = 0;
        player.scale = 1;
        play_sound(SoundBank, ShrinkSound);
    }
}

bool start_jump(Actor& player)
{
    if (player.jumps >= JumpsBeforeLanding || !action_pressed(Jump))
        return false;
    player.vy = JumpSpeed;
    player.jumps += 1;
    play_sound(SoundBank, JumpSound);
    return true;
}

}

void update_player(Actor& player)
{
    float dt = FrameClock.dt;
    int32_t nx = walking_target(player, dt);
    player.vy -= Gravity * dt;
    float ny = player.y + player.vy * dt;

    if (!is_blocked(player, nx, int32_t(player.y)))
        player.x = float(nx);
    bool stopped = is_blocked(player, int32_t(player.x), int32_t(ny));
    if (stopped)
        player.vy = 0;
    else
        player.y = ny;

    if (player.scale == GrownScale)
        grow(player);
    bool jumped = start_jump(player);
    // Only a real stop (standing, landing, a ceiling) gives the jumps back: at a
    // steady frame rate vy also passes exactly 0 at the top of a jump, in mid-air.
    if (stopped && !jumped)
        player.jumps = 0;
    attack(player);
}
