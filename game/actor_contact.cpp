#include "game/actor_behaviour.h"

#include "game/level_map.h"
#include "game/player.h"
#include "game/screens.h"
#include "gfx/texture_table.h"
#include "sound/sound_bank.h"

#include <cmath>

namespace {

// The player's reference point uses half its width on both axes; every half is an integer one.
bool touches(const Actor& actor, const Actor& player)
{
    const Texture& own = TextureTable[actor.texture];
    int32_t playerWidth = TextureTable[player.texture].width;
    float dx = (actor.x + float(own.width / 2)) - (player.x + float(playerWidth / 2));
    float dy = (actor.y + float(own.height / 2)) - (player.y + float(playerWidth / 2));
    float distance = float(std::sqrt(double(dx) * dx + double(dy) * dy));
    return distance <= float((playerWidth + own.width) / 2);
}

// The next stage is set up; the last stage's goal sets it up again under the credits.
void reach_goal(Actor& goal)
{
    goal.alive = 0;
    int stage = screen_stage(Screen);
    int next = is_stage(stage + 1) ? stage + 1 : stage;
    setup_stage(next);
    Screen += 1;
    if (Screen == CreditsScreen)
        begin_credits();
    load_stage_layout(next);
}

}

void touch_player(Actor& actor)
{
    if (actor.mode == Controlled)
        return;
    if (actor.type != Enemy && actor.type != PowerUp && actor.type != Goal)
        return;
    Actor& player = ActorTable[PlayerSlot];
    if (!touches(actor, player))
        return;
    if (actor.type == Enemy) {
        actor.alive = 0;
        player.lives -= 1;
    } else if (actor.type == PowerUp) {
        player.scale = GrownScale;
        actor.alive = 0;
        play_sound(SoundBank, GrowSound);
    } else {
        reach_goal(actor);
    }
}
