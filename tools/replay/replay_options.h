#pragma once
// The replay tool's command line: "tarmigo-replay [--hours H]", H the whole
// hours the game has already run when the script starts.

#include <cstdint>

struct ReplayOptions {
    int64_t hours;
};

constexpr int64_t MostReplayHours = 100000; // over eleven years
extern const char ReplayUsage[];

// False on an unknown option, a stray argument or an H that is not a whole
// number from 0 to MostReplayHours.
bool parse_replay_options(int argumentCount, const char* const arguments[], ReplayOptions& options);
