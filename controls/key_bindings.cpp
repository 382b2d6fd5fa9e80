/*
 * Settles which key gives each action, from the player's file or the defaults. bind_player_keys
 * reads and checks the file, then bind_keys sets ActionKeys, the key positions and the hint
 * together, which keeps the three in agreement.
 */
#include "controls/key_bindings.h"

#include "common/common.h"
#include "controls/key_names.h"
#include "controls/touches_file.h"
#include "controls/touches_text.h"
#include "platform/key_positions.h"

ActionKeyCodes ActionKeys = DefaultActionKeys;

namespace {

// The keys that type Q, D and Z on a French layout (A, D and W on QWERTY and
// QWERTZ) walk and jump on every layout: evdev keycodes of AC01, AC03, AD02.
struct KeyPlace {
    Action action;
    int keycode;
};
constexpr KeyPlace DefaultKeyPlaces[] = {{WalkLeft, 38}, {WalkRight, 40}, {Jump, 25}};

std::string hint_for(const ActionKeyCodes& keys)
{
    std::string hint = "Touches : " + key_name(keys[WalkLeft]) + " " + key_name(keys[Jump]) + " " +
                       key_name(keys[WalkRight]) + " " + key_name(keys[Attack]);
    // One arrow bound elsewhere is enough for all four view keys to be named.
    bool arrowsPan = keys[PanUp] == DefaultActionKeys[PanUp] && keys[PanDown] == DefaultActionKeys[PanDown] &&
                     keys[PanLeft] == DefaultActionKeys[PanLeft] && keys[PanRight] == DefaultActionKeys[PanRight];
    if (arrowsPan)
        return hint + " et les 4 fleches";
    return hint + " et la vue " + key_name(keys[PanUp]) + " " + key_name(keys[PanDown]) + " " +
           key_name(keys[PanLeft]) + " " + key_name(keys[PanRight]);
}

std::string KeysHint = hint_for(DefaultActionKeys);

}

void bind_keys(const ActionKeyCodes& keys)
{
    ActionKeys = keys;
    for (const KeyPlace& place : DefaultKeyPlaces) {
        bool keptToday = keys[place.action] == DefaultActionKeys[place.action];
        // With WalkLeft moved off Q, keycode 38 is given 0, while an unchanged Jump still gives
        // keycode 25 the code of Z.
        set_key_position(place.keycode, keptToday ? keys[place.action] : 0);
    }
    KeysHint = hint_for(keys);
}

void bind_player_keys()
{
    std::string text;
    if (!read_touches_file(TouchesPath, text)) {
        bind_keys(DefaultActionKeys);
        return;
    }
    TouchesReading reading = read_touches_text(text);
    // A badLine of 0 means the text was accepted. Otherwise the abort comes before bind_keys, so
    // no binding from a rejected file is applied.
    if (reading.badLine != 0)
        abort_with_message(std::string(TouchesPath) + ", ligne " + int_to_text(reading.badLine) + " : " +
                           reading.problem);
    bind_keys(reading.keys);
}

const std::string& keys_hint()
{
    return KeysHint;
}
