/*
 * Advances the game by one play frame without drawing it.
 */
#include "bench/play_logic.h"

#include "clock/frame_clock.h"
#include "controls/actions.h"
#include "controls/keyboard.h"
#include "game/actor_behaviour.h"
#include "game/screens.h"
#include "sound/sound_bank.h"
#include "tools/replay/scripted_tick_counter.h"

void run_play_logic()
{
    ReplayFrame += 1;
    update_frame_clock(FrameClock);
    poll_keyboard(FrameClock);
    // Takes its counts from the keyboard poll, so it must come after that and before the actors'
    // turns.
    read_actions();
    update_sound_channels(SoundBank);
    update_view_and_counts(ActorTable[PlayerSlot]);
    for_each_actor_in_play(take_turn);
}
