#include "app/frame_loop.h"

#include "app/frame_pacer.h"
#include "app/presenting/frame_presenting.h"
#include "clock/frame_clock.h"
#include "controls/actions.h"
#include "controls/keyboard.h"
#include "game/game_data.h"
#include "game/screens.h"
#include "sound/sound_bank.h"

#include <GL/freeglut.h>

#include <cstdlib>

namespace {

void toggle_full_screen_when_asked()
{
    if (action_pressed(FullScreen))
        glutFullScreenToggle();
}

bool any_action_pressed()
{
    for (int action = 0; action < ActionCount; ++action)
        if (action_pressed(Action(action)))
            return true;
    return false;
}

}

void display_frame()
{
    update_frame_clock(FrameClock);
    poll_keyboard(FrameClock);
    read_actions();
    update_sound_channels(SoundBank);
    toggle_full_screen_when_asked();
    if (any_action_pressed())
        load_rest_of_game_data(); // game/game_data.h: a key in the first frame may start play
    begin_frame_drawing();
    run_current_screen();
    present_frame_if_changed();
    load_rest_of_game_data(); // once the first frame is on the screen
    glutPostRedisplay();
    // After the frame is presented, so that a key pressed during the sleep
    // is handled right before the next frame reads the keyboard.
    wait_for_next_frame();
}

void run_current_screen()
{
    // Each test reads Screen afresh, so a change upwards shows in this frame.
    if (Screen == MenuScreen)
        draw_menu();
    for (int stage = FirstStage; is_stage(stage); ++stage)
        if (Screen == stage_screen(stage))
            run_play_screen();
    if (Screen == CreditsScreen)
        run_credits_screen();
    if (action_pressed(Back))
        Screen = MenuScreen;
    if (action_held(Quit))
        std::exit(0);
}
