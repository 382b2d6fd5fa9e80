#pragma once
// What must hold between any two frames of play, whatever the keys.

#include "game/actors.h"
#include "game/level_map.h"

#include <cstdint>
#include <string>

struct PlayState {
    int32_t screen;
    int32_t lastPlayScreen;
    int32_t menuSelection;
    Actor actors[ActorCount];
    LevelMapRecord map;
};

PlayState current_play_state();

// The first rule the frame from before to after broke, or an empty text.
// Without a layout load only the player clears cells, and only near itself;
// a frame that changes the screen or starts a game may load a stage instead.
std::string broken_rule(const PlayState& before, const PlayState& after, bool layoutMayLoad);
