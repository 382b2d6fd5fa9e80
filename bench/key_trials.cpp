/*
 * Finds a key's code from its name and picks one figure out of sorted trials.
 */
#include "bench/key_trials.h"

#include <algorithm>
#include <cstdlib>

KeyCode key_code(Display* display, const char* name)
{
    if (name[0] == '#')
        return KeyCode(std::atoi(name + 1));
    KeySym symbol = XStringToKeysym(name);
    return symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    // Rounds to the nearest rank: four values at 0.5 give index 2.
    size_t index = size_t(share * double(values.size() - 1) + 0.5);
    return values[index];
}
