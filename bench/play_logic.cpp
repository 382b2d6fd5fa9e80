#include "bench/play_logic.h"

#include "app/frame_clock.h"
#include "app/keyboard.h"
#include "game/actor_behaviour.h"
#include "game/player.h"
#include "game/screens.h"
#include "sound/sound_bank.h"
#include "tools/replay/scripted_tick_counter.h"

void run_play_logic()
{
    ReplayFrame += 1;
    update_frame_clock(FrameClock);
    poll_keyboard(FrameClock);
    update_sound_channels(SoundBank);
    Actor& player = ActorTable[PlayerSlot];
    pan_view(ViewOffset);
    collect_coins(player);
    check_game_over(player);
    for (Actor& actor : ActorTable) {
        if (actor.alive <= 0)
            continue;
        move_actor(actor);
        touch_player(actor);
    }
}
