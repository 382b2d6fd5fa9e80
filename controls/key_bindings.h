#pragma once
// The key that gives each action: today's keys, or those the player chose in
// touches.txt (controls/touches_text.h). Only this layer knows keys; the
// game's rules read actions (controls/actions.h).

#include "controls/default_keys.h"

#include <string>

extern ActionKeyCodes ActionKeys; // the key each action reads, today's until bound

constexpr const char* TouchesPath = "touches.txt"; // in the player's folder, the working directory

// Binds each action to its key. Walking and jumping read their keys by the
// keys' places too while they keep today's keys; a place whose key gave
// way reads nothing, so that no key counts twice.
void bind_keys(const ActionKeyCodes& keys);
// The keys of touches.txt when the player's folder has one, today's keys
// otherwise. A file that cannot be used ends the start with the file's
// name, the line and what is wrong with it.
void bind_player_keys();
// The menu's line about the keys: "Touches : Q Z D P et les 4 fleches"
// with today's keys, the same words with the bound ones.
const std::string& keys_hint();
