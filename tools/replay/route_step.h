#pragma once
// Route steps: lines of a replay script that say what the player is after
// instead of how many frames it takes, checked against the game's state
// before every frame:
//   hold KEYS until CONDITION [within N]   KEYS held until CONDITION holds
//   press KEYS [when CONDITION] [within N] nothing held until CONDITION holds,
//                                          then KEYS for one frame
//   wait until CONDITION [within N]        nothing held until CONDITION holds
// A hold or wait step may go on "pressing KEYS when CONDITION": in each frame
// where that condition holds, KEYS are pressed too (let go in the frame
// after, so that the next press counts).
// CONDITION is one test or several joined by "and": "standing" (stopped on a
// solid cell: vy 0, the jumps given back), "falling" (vy below 0), "screen is menu", "screen is stage N",
// "screen is credits", or FIELD OP NUMBER with FIELD a word of PlayerNumbers
// (tools/replay/player_numbers.h) and OP one of >= <= > < =. N, the most frames the step may
// take, is DefaultRouteFrames unless given. A step whose condition does not
// hold within N frames ends the replay with the step, the frame and the state.

#include "game/actors.h"

#include <cstdint>
#include <string>

struct PlayerNumber;

constexpr int64_t DefaultRouteFrames = 600; // 10 s
constexpr int MostRouteTests = 4;

// What the route's conditions read of the game after a frame.
struct RouteState {
    int32_t screen;
    Actor player; // its PlayerNumbers are the numbers tested
    bool standing;
};

enum class RouteField { Number, Standing, Falling, Screen };
enum class RouteComparison { AtLeast, AtMost, Above, Below, Equal };

struct RouteTest {
    RouteField field;
    const PlayerNumber* number; // for Number
    RouteComparison comparison; // for Number
    double value;               // for Number; the screen's value for Screen
};

// Tests joined by "and"; no test at all always holds.
struct RouteCondition {
    int testCount;
    RouteTest tests[MostRouteTests];
};

struct RouteStep {
    uint32_t heldKeys;     // bit i: ReplayKeys[i], held while the condition is awaited
    uint32_t pressedKeys;  // a press step's keys, for one frame once the condition holds
    bool press;
    RouteCondition until;  // none: a press with no condition
    uint32_t pressingKeys; // pressed on the way whenever pressingWhen holds; 0: none
    RouteCondition pressingWhen;
    int64_t mostFrames;
};

// False when the line is not a route step.
bool parse_route_step(const std::string& line, RouteStep& step);
bool route_condition_holds(const RouteCondition& condition, const RouteState& state);
// "menu", "stage 1" ... "credits": how the steps name a screen.
std::string route_screen_name(int32_t screen);
// "screen stage 1, x 300.000, y 350.000, vy 0.000, lives 4, coins 0, scale 1, jumps 0, standing"
std::string describe_route_state(const RouteState& state);
