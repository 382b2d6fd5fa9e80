#include "tests/reliability/random_keys.h"

#include "controls/actions.h"
#include "controls/keyboard.h"
#include "game/screens.h"

namespace {

// F2 and the menu's "Quit" end the process; they are never chosen. Escape
// only runs while a stage or the credits are shown: on the menu it ends the game too.
std::vector<RandomKey> play_keys()
{
    return {
        {VirtualKey::D, 90, 20, false, 0},      {VirtualKey::Q, 60, 40, false, 0},
        {VirtualKey::Z, 3, 15, false, 0},       {VirtualKey::P, 20, 120, false, 0},
        {VirtualKey::Up, 15, 100, false, 0},    {VirtualKey::Down, 15, 100, false, 0},
        {VirtualKey::Left, 15, 300, false, 0},  {VirtualKey::Right, 15, 300, false, 0},
        {VirtualKey::Enter, 4, 60, false, 0},   {VirtualKey::Escape, 2, 1500, false, 0},
    };
}

}

RandomKeyboard::RandomKeyboard(std::mt19937& random) : random_(random), keys_(play_keys())
{
    for (RandomKey& key : keys_)
        choose_next_state(key);
}

void RandomKeyboard::choose_next_state(RandomKey& key)
{
    key.down = !key.down;
    if (key.down)
        key.framesLeft = std::uniform_int_distribution<int>(1, key.longestHold)(random_);
    else
        key.framesLeft = 1 + int(std::exponential_distribution<double>(1.0 / key.meanUpFrames)(random_));
}

bool RandomKeyboard::allowed(int code, bool onMenu) const
{
    if (!onMenu)
        return true;
    if (code == VirtualKey::Escape)
        return false;
    if (code == VirtualKey::Enter)
        return MenuEntries[menu_selection_after_arrows(MenuSelection)].choose != choose_quit;
    return true;
}

void RandomKeyboard::next_frame(bool onMenu)
{
    for (RandomKey& key : keys_) {
        if (--key.framesLeft <= 0)
            choose_next_state(key);
    }
    // Enter is decided last: it depends on where the arrows move the highlight.
    for (const RandomKey& key : keys_) {
        bool held = key.down && allowed(key.code, onMenu);
        KeyFlags[key.code] = held ? KeyFlags[key.code] + 1 : 0;
        // At once, so that Enter's turn reads where this frame's arrows move the highlight.
        read_actions();
    }
}
