#include "tools/replay/replay_options.h"

#include <string>

const char ReplayUsage[] = "usage: tarmigo-replay [--hours H] < SCRIPT (H: whole hours the game has already run)";

namespace {

bool parse_hours(const std::string& text, int64_t& hours)
{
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
    options = ReplayOptions{0};
    for (int i = 1; i < argumentCount; ++i) {
        if (std::string(arguments[i]) != "--hours" || i + 1 == argumentCount)
            return false;
        if (!parse_hours(arguments[++i], options.hours))
            return false;
    }
    return true;
}
