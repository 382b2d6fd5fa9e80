#include "platform/key_positions.h"

#include <cstdint>

namespace {
constexpr int KeycodeCount = 256; // X keycodes are 8 to 255
uint8_t PositionKeys[KeycodeCount]; // the virtual key each place stands for, 0: none
}

void set_key_position(int keycode, int code)
{
    if (keycode >= 0 && keycode < KeycodeCount)
        PositionKeys[keycode] = uint8_t(code);
}

int virtual_key_from_position(int keycode)
{
    return keycode >= 0 && keycode < KeycodeCount ? PositionKeys[keycode] : 0;
}
