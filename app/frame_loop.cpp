#include "app/frame_loop.h"

#include "app/frame_clock.h"
#include "app/frame_pacer.h"
#include "app/frame_presenting.h"
#include "app/keyboard.h"
#include "game/screens.h"
#include "sound/sound_bank.h"

#include <GL/freeglut.h>

#include <cstdlib>

void display_frame()
{
    update_frame_clock(FrameClock);
    poll_keyboard(FrameClock);
    update_sound_channels(SoundBank);
    begin_frame_drawing();
    run_current_screen();
    present_frame_if_changed();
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
    if (KeyFlags[VirtualKey::Escape] == 1)
        Screen = MenuScreen;
    if (KeyFlags[VirtualKey::F2] > 0)
        std::exit(0);
}
