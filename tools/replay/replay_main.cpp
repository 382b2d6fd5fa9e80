// tarmigo-replay: runs the game's real frames with the keyboard fed from a
// script on standard input and a clock that advances exactly 1/60 s a frame,
// and prints one line of state per frame:
//   frame Screen PlayerNumbers... alive-flags
// with the player's numbers of tools/replay/player_numbers.h and a flag for
// each slot of the actor table.
// See tools/replay/replay_script.h and route_step.h for the input and
// replay_options.h for the command line. A route step that does not hold in
// time ends the replay with status 1; a line it cannot read, with status 2.

#include "app/frame_loop.h"
#include "app/game_start.h"
#include "clock/frame_clock.h"
#include "common/common.h"
#include "game/actors.h"
#include "game/level_map.h"
#include "game/screens.h"
#include "platform/keyboard_state.h"
#include "platform/tick_counter.h"
#include "tools/replay/player_numbers.h"
#include "tools/replay/replay_options.h"
#include "tools/replay/replay_script.h"
#include "tools/replay/route_step.h"
#include "tools/replay/scripted_tick_counter.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr size_t MostLineBytesShown = 60; // of a bad input line, in its error
constexpr int32_t StandingProbe = 4;      // pixels below the player's box that must be solid

void hold_keys(uint32_t heldKeys)
{
    for (int i = 0; i < ReplayKeyCount; ++i) {
        if (heldKeys & (1u << i))
            keyboard_key_down(ReplayKeys[i].code);
        else
            keyboard_key_up(ReplayKeys[i].code);
    }
}

void print_frame_state()
{
    std::printf("%lld %d %s ", static_cast<long long>(ReplayFrame), Screen,
                player_numbers_line(ActorTable[PlayerSlot]).c_str());
    for (const Actor& actor : ActorTable)
        std::putchar(actor.alive > 0 ? '1' : '0');
    std::putchar('\n');
    // The game may end the process in the next frame; what was printed must be out by then.
    std::fflush(stdout);
}

// The script drives display_frame itself, one call per frame; the redisplay
// that each frame asks for must not run a frame of its own.
void ignore_redisplay() {}

void run_frame(uint32_t heldKeys)
{
    hold_keys(heldKeys);
    ReplayFrame += 1;
    display_frame();
    glutMainLoopEvent();
    print_frame_state();
}

RouteState route_state()
{
    const Actor& player = ActorTable[PlayerSlot];
    // Stopped, with the jumps given back (not at the top of a jump), on a solid cell.
    bool standing = is_stage_screen(Screen) && player.vy == 0 && player.jumps == 0 &&
                    is_blocked(player, int32_t(player.x), int32_t(player.y) - StandingProbe);
    return RouteState{Screen, player, standing};
}

// Frames with the held keys until the condition holds, then a press's frame.
bool run_route_step(const RouteStep& step, int lineNumber, const std::string& line)
{
    bool pressedLastFrame = false;
    for (int64_t frames = 0; !route_condition_holds(step.until, route_state()); ++frames) {
        if (frames == step.mostFrames) {
            std::fprintf(stderr, "tarmigo-replay: line %d: not met within %lld frames: %s\n  after frame %lld: %s\n",
                         lineNumber, static_cast<long long>(step.mostFrames),
                         printable_excerpt(line, MostLineBytesShown).c_str(), static_cast<long long>(ReplayFrame),
                         describe_route_state(route_state()).c_str());
            return false;
        }
        bool pressing = step.pressingKeys != 0 && !pressedLastFrame &&
                        route_condition_holds(step.pressingWhen, route_state());
        run_frame(pressing ? step.heldKeys | step.pressingKeys : step.heldKeys);
        pressedLastFrame = pressing;
    }
    if (step.press)
        run_frame(step.pressedKeys);
    return true;
}

void list_screens()
{
    for (int32_t screen = MenuScreen; screen <= CreditsScreen; ++screen)
        std::printf("%d %s\n", screen, route_screen_name(screen).c_str());
}

// The clock as if the game had run for that long: last read at that time,
// so that the script's first frame comes 1/60 s later.
void start_clock_after(int64_t hours)
{
    ReplayStartTicks = hours * 3600 * tick_counter_frequency();
    update_frame_clock(FrameClock);
}

}

int main(int argumentCount, char** arguments)
{
    ReplayOptions options;
    if (!parse_replay_options(argumentCount, arguments, options)) {
        std::fprintf(stderr, "%s\n", ReplayUsage);
        return 2;
    }
    if (options.listScreens) {
        list_screens();
        return 0;
    }
    // Mesa's no-op driver: every GL call is accepted and nothing is drawn.
    if (!options.draw)
        setenv("GALLIUM_NOOP", "1", 1);
    start_sdl();
    start_game();
    glutDisplayFunc(ignore_redisplay);
    // Lets GLUT deliver the window's first reshape, which sets the projection.
    glutMainLoopEvent();
    start_clock_after(options.hours);

    std::string line;
    for (int lineNumber = 1;; ++lineNumber) {
        ScriptRead read = read_script_line(std::cin, line);
        if (read == ScriptRead::End)
            break;
        if (read == ScriptRead::TooLong) {
            std::fprintf(stderr, "tarmigo-replay: line %d: longer than %zu bytes: %s\n", lineNumber,
                         MostScriptLineBytes, printable_excerpt(line, MostLineBytesShown).c_str());
            return 2;
        }
        ReplayStep step{};
        RouteStep route{};
        switch (parse_replay_line(line, step)) {
        case ReplayLine::Skip:
            break;
        case ReplayLine::CountTooLarge:
            std::fprintf(stderr, "tarmigo-replay: line %d: count too large, at most %zu digits: %s\n", lineNumber,
                         MostCountDigits, printable_excerpt(line, MostLineBytesShown).c_str());
            return 2;
        case ReplayLine::Invalid:
            if (parse_route_step(line, route)) {
                if (!run_route_step(route, lineNumber, line))
                    return 1;
                break;
            }
            std::fprintf(stderr, "tarmigo-replay: line %d: expected \"COUNT KEYS\" or a route step: %s\n",
                         lineNumber, printable_excerpt(line, MostLineBytesShown).c_str());
            return 2;
        case ReplayLine::Step:
            for (int64_t frame = 0; frame < step.frames; ++frame)
                run_frame(step.heldKeys);
            break;
        }
    }
    return 0;
}
