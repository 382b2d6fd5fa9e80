#include "bench/game_session.h"

#include "app/frame_loop.h"
#include "app/game_start.h"
#include "game/actors.h"
#include "game/screens.h"
#include "platform/keyboard_state.h"
#include "tools/replay/scripted_tick_counter.h"

#include <GL/freeglut.h>

namespace {

// Long enough to cross several screens of the stage, short enough to stay alive.
constexpr int PlayFramesPerGame = 600;

int PlayFramesThisGame;

// The benchmark calls display_frame itself; the redisplay each frame asks for
// must not run one more.
void ignore_redisplay() {}

}

void open_game_session()
{
    static bool opened = false;
    if (opened)
        return;
    opened = true;
    start_sdl();
    start_game();
    glutDisplayFunc(ignore_redisplay);
    // The window's first reshape sets the projection.
    handle_window_events();
}

void start_new_game()
{
    keyboard_release_all();
    Screen = MenuScreen;
    MenuSelection = NewGameEntry;
    keyboard_key_down(VirtualKey::Enter);
    run_game_frame();
    keyboard_key_up(VirtualKey::Enter);
    keyboard_key_down(VirtualKey::D);
    PlayFramesThisGame = 0;
}

void keep_playing_first_stage()
{
    bool stillPlaying = Screen == FirstStageScreen && ActorTable[PlayerSlot].lives > 0;
    if (!stillPlaying || PlayFramesThisGame >= PlayFramesPerGame) {
        start_new_game();
        handle_window_events();
    }
    PlayFramesThisGame += 1;
}

void run_game_frame()
{
    ReplayFrame += 1;
    display_frame();
}

void handle_window_events()
{
    glutMainLoopEvent();
}
