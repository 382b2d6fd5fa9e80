#pragma once
// The replay tool's command line: "tarmigo-replay [--hours H] [--draw]",
// H the whole hours the game has already run when the script starts; with
// --draw the frames are drawn as the game draws them, otherwise the GL
// driver is asked to draw nothing (the state is the same either way);
// "tarmigo-replay --screens" lists the screens' values and names.

#include <cstdint>

struct ReplayOptions {
    int64_t hours;
    bool draw;
    bool listScreens;
};

constexpr int64_t MostReplayHours = 100000; // over eleven years
extern const char ReplayUsage[];

// False on an unknown option, a stray argument, --screens with another
// option, or an H that is not a whole number from 0 to MostReplayHours.
bool parse_replay_options(int argumentCount, const char* const arguments[], ReplayOptions& options);
