#pragma once
// What every active actor does each frame of play: it is drawn, moved by its
// MoveMode and tested for contact with the player.

#include "game/actors.h"

constexpr float BounceSpeed = 800; // pixels per second, upwards, off any solid cell

// game/actor_behaviour.cpp
void draw_actor(const Actor& actor);
void move_actor(Actor& actor);
// Its movement, then its contact with the player.
void take_turn(Actor& actor);

// game/actor_contact.cpp: a circle test on the pictures' centres; the effect
// depends on the actor's type.
void touch_player(Actor& actor);
