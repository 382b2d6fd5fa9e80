#pragma once
// Every picture of the game at its final size, one function per design.

#include "tools/data_generator/image.h"

// Sprites: pure black background, figures outlined in near-black.
Image hero_sprite();
Image dynamite_sprite();
Image giant_mushroom_sprite();
Image brute_sprite();
Image castle_sprite();
Image energy_blast_sprite();
Image coin_sprite();
Image three_headed_dog_sprite();

// Opaque pictures.
Image brick_block();
Image stone_block();
Image play_background();
Image menu_background();

// The desktop icon: the hero's bust in a round badge, 32 px wide.
Image desktop_icon();

// The hero at half size, as designed, not yet outlined; the icon reuses it.
Image hero_design();
