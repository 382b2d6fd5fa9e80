/*
 * Puts the game's global state into a known condition before each test and gives the tests short
 * ways to place actors, edit the map, hold keys and run frames. The helpers write straight into
 * the game's own tables, and a frame then runs the current screen on them. The level map is not
 * part of the common set-up, so a test that depends on it has to clear or wall it in itself.
 */
#include "tests/game/game_test.h"

#include "app/frame_loop.h"
#include "clock/frame_clock.h"
#include "controls/actions.h"
#include "game/level_map.h"
#include "game/screens.h"
#include "gfx/glyph_font.h"
#include "gfx/texture_table.h"
#include "tests/game/sound_recorder.h"
#include "tests/support/gl_test_window.h"

#include <algorithm>
#include <cstring>

namespace {

// The index is a place in TextureTable.
struct PictureSize {
    int index;
    int32_t width, height;
};

// The sizes of the pictures the game ships with: the actors' boxes.
constexpr PictureSize RealPictureSizes[] = {
    {PlayBackgroundTexture, 1024, 768}, {BrickBlockTexture, 64, 64}, {StoneBlockTexture, 64, 64},
    {PlayerTexture, 50, 80},            {DynamiteTexture, 32, 64},   {MushroomTexture, 64, 64},
    {HeavyEnemyTexture, 64, 112},       {CastleTexture, 256, 256},   {BlastTexture, 200, 64},
    {CoinTexture, 64, 64},              {DogTexture, 128, 96},       {MenuBackgroundTexture, 1024, 768},
};

}

void GameTest::SetUp()
{
    // First, because the GL calls after it need a current context.
    open_test_window();
    draw_into_one_pixel();
    begin_test_frame();
    for (Texture& texture : TextureTable)
        texture = Texture{};
    // Name 0 means no picture is loaded; only the sizes matter, since contact and movement work
    // from them.
    for (const PictureSize& size : RealPictureSizes)
        TextureTable[size.index] = Texture{0, size.width, size.height, true};
    std::memset(ActorTable, 0, sizeof ActorTable);
    std::memset(KeyFlags, 0, sizeof KeyFlags);
    // Read again after the keys are cleared, so that no action stays held from the previous test.
    read_actions();
    reset_view(ViewOffset);
    Screen = MenuScreen;
    LastPlayScreen = FirstStageScreen;
    MenuSelection = NewGameEntry;
    start_paced_clock();
    // Set by hand, so that code called before the first clock advance already sees a normal frame.
    FrameClock.dt = 1.0f / 60;
    install_fake_sounds();
}

void draw_into_one_pixel()
{
    glViewport(0, 0, 1, 1);
}

void draw_into_whole_window()
{
    glViewport(0, 0, 1024, 768);
}

// The font is loaded once and kept in FontTable, so a later call's path is not used. The map is
// emptied, so cells must be set after this call.
void prepare_screen_drawing(const char* fontPath)
{
    draw_into_whole_window();
    if (!FontTable[GameFont].loaded)
        load_font(FontTable[GameFont], fontPath, 60);
    clear_map();
}

void hold_keys(std::initializer_list<int> keys)
{
    for (int code = 0; code < KeyCodeCount; ++code) {
        bool held = std::find(keys.begin(), keys.end(), code) != keys.end();
        // Counts the frames a key has been held: 1 when it goes down, 2 in the next frame, and 0
        // as soon as it is missing from the list.
        KeyFlags[code] = held ? KeyFlags[code] + 1 : 0;
    }
    read_actions();
}

void run_frame(std::initializer_list<int> keys)
{
    // The clock and the keys come before the screen, which reads both.
    advance_paced_clock();
    hold_keys(keys);
    begin_test_frame();
    run_current_screen();
}

// The keys stay down throughout, so only the first frame can see them as newly pressed.
void run_frames(int count, std::initializer_list<int> keys)
{
    for (int frame = 0; frame < count; ++frame)
        run_frame(keys);
}

Actor& place_actor(int slot, ActorType type, MoveMode mode, int texture, float x, float y)
{
    Actor& actor = ActorTable[slot];
    // Clears the fields not set below, so nothing of the slot's former actor remains. The
    // reference returned is to the live slot, and placing there again overwrites it.
    actor = Actor{};
    actor.x = x;
    actor.y = y;
    actor.lives = StartingLives;
    actor.facing = FacingRight;
    actor.texture = texture;
    actor.type = type;
    actor.mode = mode;
    actor.scale = 1;
    actor.speed = PatrolSpeed;
    actor.alive = AliveMark;
    return actor;
}

Actor& place_player(float x, float y)
{
    return place_actor(PlayerSlot, Player, Controlled, PlayerTexture, x, y);
}

Actor& player()
{
    return ActorTable[PlayerSlot];
}

void clear_map()
{
    std::memset(LevelMap.cells, EmptyCell, sizeof LevelMap.cells);
}

void wall_in_map()
{
    clear_map();
    for (int column = 0; column < MapColumns; ++column) {
        set_cell(0, column, BrickCell);
        set_cell(MapRows - 1, column, BrickCell);
    }
    for (int level = 0; level < MapRows; ++level) {
        set_cell(level, 0, BrickCell);
        set_cell(level, MapColumns - 1, BrickCell);
    }
}

// Levels count up from the floor, and map_row turns them into the table's rows. Neither index is
// checked, so both must lie inside the map.
void set_cell(int level, int column, char cell)
{
    LevelMap.cells[map_row(level)][column] = cell;
}

GLuint solid_texture(uint8_t r, uint8_t g, uint8_t b)
{
    const uint8_t texel[3] = {r, g, b};
    return make_test_texture(GL_RGB, 1, 1, texel);
}
