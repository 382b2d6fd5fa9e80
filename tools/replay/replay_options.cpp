/*
 * Turns the command line into options and refuses it at the first argument that does not fit.
 * --screens is matched only as the sole argument; next to another option it reaches the loop
 * below, which does not know it and fails.
 */
#include "tools/replay/replay_options.h"

#include <string>

const char ReplayUsage[] = "usage: tarmigo-replay [--hours H] [--draw] < SCRIPT (H: whole hours the game has already "
                           "run), or tarmigo-replay --screens";

namespace {

bool parse_hours(const std::string& text, int64_t& hours)
{
    // Six digits are enough to write the limit of 100000 and keep the sum below from overflowing;
    // the range itself is checked at the end.
    if (text.empty() || text.size() > 6)
        return false;
    hours = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9')
            return false;
        hours = hours * 10 + (digit - '0');
    }
    return hours <= MostReplayHours;
}

}

bool parse_replay_options(int argumentCount, const char* const arguments[], ReplayOptions& options)
{
    options = ReplayOptions{0, false, false};
    if (argumentCount == 2 && std::string(arguments[1]) == "--screens") {
        options.listScreens = true;
        return true;
    }
    for (int i = 1; i < argumentCount; ++i) {
        std::string option = arguments[i];
        // A repeated --draw fails this test and is then refused below, since it is not --hours.
        if (option == "--draw" && !options.draw) {
            options.draw = true;
            continue;
        }
        if (option != "--hours" || i + 1 == argumentCount)
            return false;
        if (!parse_hours(arguments[++i], options.hours))
            return false;
    }
    return true;
}
