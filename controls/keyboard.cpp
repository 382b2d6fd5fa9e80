/*
 * Turns keyboard snapshots into a count of frames held for each key, by comparing every poll with
 * the one before it. reset_keyboard comes first, to give that comparison its starting point.
 */
#include "controls/keyboard.h"

#include "platform/glut_keyboard.h"

#include <cstring>

int32_t KeyFlags[KeyCodeCount];

void reset_keyboard(FrameClockRecord& clock)
{
    std::memset(KeyFlags, 0, sizeof KeyFlags);
    take_keyboard_snapshot(clock.keySnapshot);
    // With both snapshots equal, a toggle bit already set is not taken for a tap at the first
    // poll.
    std::memcpy(clock.previousKeySnapshot, clock.keySnapshot, KeyCodeCount);
}

void poll_keyboard(FrameClockRecord& clock)
{
    take_keyboard_snapshot(clock.keySnapshot);
    for (int code = 0; code < KeyCodeCount; ++code) {
        uint8_t now = clock.keySnapshot[code];
        uint8_t before = clock.previousKeySnapshot[code];
        if (now & KeyDownBit) {
            KeyFlags[code] += 1;
        } else {
            // Up in both snapshots with a flipped toggle: pressed and released in between.
            bool wasUp = !(before & KeyDownBit);
            bool toggled = (before & KeyToggleBit) != (now & KeyToggleBit);
            KeyFlags[code] = wasUp && toggled ? 1 : 0;
        }
        clock.previousKeySnapshot[code] = now;
    }
}
