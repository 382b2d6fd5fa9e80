#pragma once
// The game's globals as a test needs them: the real pictures' sizes, no
// actors, no keys, the first stage loaded, fake sounds, and a GL window to
// draw into. Frames run at the paced clock's dt: 0.016, 0.017, 0.017, ...

#include "controls/keyboard.h"
#include "game/actors.h"
#include "game/level_map.h"
#include "tests/support/paced_clock.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <initializer_list>

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
};

// Logic tests run whole frames into a single pixel, which spares filling the
// window a thousand times; drawing tests ask for the whole window.
void draw_into_one_pixel();
void draw_into_whole_window();
// Whole screens drawn as the player sees them: the whole window, the game's
// font loaded from this file (once a process), and an empty map.
void prepare_screen_drawing(const char* fontPath);

// Holds exactly these keys for one frame, counted as the keyboard poll counts
// them, and read as the actions they give.
void hold_keys(std::initializer_list<int> keys);
// One whole frame of the current screen, with these keys held.
void run_frame(std::initializer_list<int> keys = {});
void run_frames(int count, std::initializer_list<int> keys = {});

// A slot filled as the set-ups fill it, at (x, y).
Actor& place_actor(int slot, ActorType type, MoveMode mode, int texture, float x, float y);
Actor& place_player(float x, float y);
Actor& player();
// A map that is all empty, or empty inside a border of solid cells.
void clear_map();
void wall_in_map();
void set_cell(int level, int column, char cell);

// A one-texel picture of one colour, for drawing tests.
GLuint solid_texture(uint8_t r, uint8_t g, uint8_t b);
