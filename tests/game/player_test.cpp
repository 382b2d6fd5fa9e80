/*
 * Checks how the player walks, jumps, collects coins, shrinks and attacks by running the real
 * update code on a small known map. Most tests place the player, set the held keys and the frame
 * time, run one or more updates, then read back the shared globals: the actor, the view offset,
 * the map cells, the recorded sounds or the window's pixels. Because that state is global, cases
 * run in one loop rebuild what the previous case may have changed. Pans, coins and attack ranges
 * are tested by calling their functions directly, without a whole player update.
 */
#include "game/player.h"

#include "clock/frame_clock.h"
#include "gfx/texture_table.h"
#include "sound/sound_bank.h"
#include "tests/game/game_test.h"
#include "tests/game/sound_recorder.h"
#include "tests/support/gl_test_window.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using VirtualKey::D;
using VirtualKey::P;
using VirtualKey::Q;
using VirtualKey::Z;

// The player stands on the bottom row of a walled-in map: y 64 is its floor.
constexpr float Floor = 64;

class PlayerTest : public GameTest {
protected:
    void SetUp() override
    {
        // The base set-up loads the first stage, so it must run before the walls and the player
        // replace what it put there.
        GameTest::SetUp();
        wall_in_map();
        place_player(300, Floor);
    }
};

// The keys and dt are globals that the update reads, so both must be set before the call. The step
// time is given here directly, for tests that expect exact distances.
void player_frame(std::initializer_list<int> keys, float dt)
{
    hold_keys(keys);
    FrameClock.dt = dt;
    update_player(player());
}

// A frame at the paced clock's dt: 0.016, 0.017, 0.017, ...
void paced_player_frame(std::initializer_list<int> keys = {})
{
    advance_paced_clock();
    hold_keys(keys);
    update_player(player());
}

// A landing stops the player short of the floor by less than the last frame's fall.
void expect_landed()
{
    EXPECT_GE(player().y, Floor);
    // A fall from 180 pixels under a gravity of 1000 ends near 600 pixels a second, about 10
    // pixels in a 0.017 s frame, so 16 leaves some room.
    EXPECT_LT(player().y, Floor + 16);
    EXPECT_EQ(player().vy, 0);
}

// The expected change from a start at x 330 with the view at 0. Walking covers 500 pixels a
// second, so dt 0.016 gives 8 pixels, and the view moves by the opposite amount.
struct WalkCase {
    const char* what;
    std::initializer_list<int> keys;
    float dt;
    bool wallOnTheRight;
    float dx;
    int32_t viewDx;
    int32_t facing;
};

TEST_F(PlayerTest, WalkingMovesThePlayerAndScrollsTheView)
{
    // With D and Q together the two scrolls cancel, yet the player still steps left. At dt 0.001
    // the step would be half a pixel, which is dropped, though the facing still changes.
    const WalkCase cases[] = {
        {"D at dt 0.01", {D}, 0.01f, false, 5, -5, FacingRight},
        {"D at dt 0.1", {D}, 0.1f, false, 50, -50, FacingRight},
        {"Q at dt 0.01", {Q}, 0.01f, false, -5, 5, FacingLeft},
        {"D and Q walk left and keep the view", {D, Q}, 0.016f, false, -8, 0, FacingLeft},
        {"a step below one pixel is no step", {D}, 0.001f, false, 0, 0, FacingRight},
        {"a blocked step still scrolls", {D}, 0.016f, true, 0, -8, FacingRight},
    };
    for (const WalkCase& c : cases) {
        Actor& walker = place_player(330, Floor);
        // Starts the player facing the wrong way, so that a frame which leaves the facing alone
        // fails the check.
        walker.facing = c.facing == FacingRight ? FacingLeft : FacingRight;
        ViewOffset = ViewOffsetRecord{0, 0, 10};
        wall_in_map();
        if (c.wallOnTheRight) {
            // Column 6 starts at x 384. The player's right side is at 330 + 50 = 380, so a step of
            // 8 would enter the bricks. Its height of 80 from y 64 spans levels 1 and 2, hence two
            // cells.
            set_cell(1, 6, BrickCell);
            set_cell(2, 6, BrickCell);
        }
        player_frame(c.keys, c.dt);
        EXPECT_EQ(walker.x, 330 + c.dx) << c.what;
        EXPECT_EQ(ViewOffset.x, c.viewDx) << c.what;
        EXPECT_EQ(walker.facing, c.facing) << c.what;
        EXPECT_EQ(walker.y, Floor) << c.what;
    }
}

TEST_F(PlayerTest, ArrowKeysPanTheViewOppositeToTheArrow)
{
    using namespace VirtualKey;
    struct PanCase {
        std::initializer_list<int> keys;
        int32_t dx, dy;
    };
    const PanCase cases[] = {
        {{Up}, 0, -10}, {{Down}, 0, 10}, {{Right}, -10, 0}, {{Left}, 10, 0},
        {{Up, Down}, 0, 0}, {{Left, Right}, 0, 0}, {{Up, Left}, 10, -10}, {{}, 0, 0},
    };
    for (const PanCase& c : cases) {
        // Different starting values for x and y make a mix-up of the axes visible.
        ViewOffset = ViewOffsetRecord{100, 200, 10};
        hold_keys(c.keys);
        pan_view(ViewOffset);
        EXPECT_EQ(ViewOffset.x, 100 + c.dx);
        EXPECT_EQ(ViewOffset.y, 200 + c.dy);
    }
}

TEST_F(PlayerTest, AStandingJumpRisesAbout180PixelsAndLands)
{
    paced_player_frame({Z});
    float peak = player().y;
    // The flight lasts about 1.2 s and 120 paced frames last 2 s, so the player is back on the
    // floor when the loop ends.
    for (int frame = 0; frame < 120; ++frame) {
        paced_player_frame();
        peak = std::max(peak, player().y);
    }
    EXPECT_NEAR(peak - Floor, 180, 10);
    expect_landed();
    EXPECT_EQ(player().jumps, 0);
    EXPECT_EQ(times_played(JumpSound), 1);
}

TEST_F(PlayerTest, TwoJumpsBeforeLandingAndAThirdPressDoesNothing)
{
    paced_player_frame({Z});
    // Z has to be let go between presses, since a key kept down gives no second jump.
    paced_player_frame();
    paced_player_frame();
    paced_player_frame({Z});
    // The second jump replaces the vertical speed instead of adding to what is left of the first.
    EXPECT_EQ(player().vy, JumpSpeed);
    EXPECT_EQ(player().jumps, 2);
    paced_player_frame();
    paced_player_frame();
    paced_player_frame({Z});
    // A third jump would have set the speed back to exactly JumpSpeed, so a lower value shows that
    // the press was ignored.
    EXPECT_LT(player().vy, JumpSpeed);
    EXPECT_EQ(player().jumps, 2);
    EXPECT_EQ(times_played(JumpSound), 2);
}

TEST_F(PlayerTest, HittingACeilingGivesTheJumpsBack)
{
    // Level 3 starts at y 192: the player's head (80 high from 64) meets it 48 pixels up.
    for (int column = 3; column < 8; ++column)
        set_cell(3, column, StoneCell);
    paced_player_frame({Z});
    paced_player_frame();
    paced_player_frame({Z});
    int frames = 0;
    // The frame limit ends the loop even if the jumps never come back. These frames also release
    // Z, which the press after the loop needs.
    while (player().jumps != 0 && frames < 30) {
        paced_player_frame();
        ++frames;
    }
    EXPECT_EQ(player().jumps, 0);
    // Still above the floor, so it was the ceiling and not a landing that reset the count.
    EXPECT_GT(player().y, Floor);
    EXPECT_EQ(player().vy, 0);
    paced_player_frame({Z});
    EXPECT_EQ(player().jumps, 1);
}

TEST_F(PlayerTest, HoldingZGivesOneJump)
{
    // 150 frames are 2.5 s, about twice the flight, so Z is still down well after the landing and
    // must not start another jump.
    for (int frame = 0; frame < 150; ++frame) {
        paced_player_frame({Z});
        EXPECT_LE(player().jumps, 1);
    }
    EXPECT_EQ(times_played(JumpSound), 1);
    expect_landed();
}

TEST_F(PlayerTest, AJumpsPeakInMidAirDoesNotGiveTheJumpsBack)
{
    // At 0.016, 0.017, 0.017 s the speed loses exactly 50 every three frames,
    // so a rise at a multiple of 50 has vy exactly 0 at its peak.
    paced_player_frame({Z});
    // From 600, losing 50 every three frames, the speed reaches 0 after 36 frames. The 60 frames
    // below include that peak and end before the landing.
    player().vy = 600;
    bool stoodStillInTheAir = false;
    for (int frame = 0; frame < 60; ++frame) {
        paced_player_frame();
        if (player().vy == 0 && player().y > Floor) {
            stoodStillInTheAir = true;
            EXPECT_EQ(player().jumps, 1);
        }
    }
    // Without this the test could pass without ever having met a frame of zero speed in the air.
    ASSERT_TRUE(stoodStillInTheAir);

    // Tapping Z all the time, the player cannot climb past two jumps' height.
    place_player(300, Floor);
    float highest = Floor;
    for (int frame = 0; frame < 400; ++frame) {
        // Z is down on even frames and up on odd ones, so each press is a new one. The second jump
        // comes some 20 pixels up, which puts the peak a little above one jump's height.
        paced_player_frame(frame % 2 ? std::initializer_list<int>{} : std::initializer_list<int>{Z});
        highest = std::max(highest, player().y);
    }
    const float jumpHeight = JumpSpeed * JumpSpeed / (2 * Gravity);
    EXPECT_LT(highest - Floor, 2 * jumpHeight + 10);
    EXPECT_GT(highest - Floor, jumpHeight);
}

struct CoinCase {
    int32_t coinsBefore, livesBefore;
    int32_t coinsAfter, livesAfter;
};

TEST_F(PlayerTest, CoinsUnderThePlayerCountOncePerFrameAndALifesWorthIsALife)
{
    // Two coins lie under the player, but only one is counted per call. The tenth coin is
    // exchanged for a life: 9 coins and 4 lives become 0 coins and 5 lives.
    const CoinCase cases[] = {{0, 4, 1, 4}, {8, 4, 9, 4}, {9, 4, 0, 5}};
    for (const CoinCase& c : cases) {
        wall_in_map();
        // The box from (100, 130) covers columns 1 and 2, levels 2 and 3.
        set_cell(2, 1, CoinCell);
        set_cell(2, 2, CoinCell);
        set_cell(3, 1, StoneCell);
        // This coin is in column 3, from x 192, while the player's box ends at 150, so it must
        // stay.
        set_cell(2, 3, CoinCell);
        Actor& collector = place_player(100, 130);
        collector.coins = c.coinsBefore;
        collector.lives = c.livesBefore;
        forget_played_sounds();
        collect_coins(collector);
        EXPECT_EQ(collector.coins, c.coinsAfter);
        EXPECT_EQ(collector.lives, c.livesAfter);
        EXPECT_EQ(played_sounds(), std::vector<int>{CoinSound});
        EXPECT_EQ(cell_at(map_row(2), 1), EmptyCell);
        EXPECT_EQ(cell_at(map_row(2), 2), EmptyCell);
        EXPECT_EQ(cell_at(map_row(3), 1), StoneCell);
        EXPECT_EQ(cell_at(map_row(2), 3), CoinCell);
    }
    // The last case ended with 0 coins and took both coins from the map, so another call finds
    // nothing to count.
    collect_coins(player());
    EXPECT_EQ(player().coins, 0);
}

// Every cell of the grid is clear exactly where the range says.
void expect_cleared(const CellRange& cleared, char otherwise, const std::string& what)
{
    // Wrong cells are counted first, to report one failure instead of one for each cell. A range
    // whose first index is above its last, such as {1, 0, 1, 0}, means that nothing may be
    // cleared.
    int wrong = 0;
    for (int level = 0; level < MapRows; ++level) {
        for (int column = 0; column < MapColumns; ++column) {
            bool inside = column >= cleared.firstColumn && column <= cleared.lastColumn &&
                          level >= cleared.firstLevel && level <= cleared.lastLevel;
            if (cell_at(map_row(level), column) != (inside ? EmptyCell : otherwise))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << what;
}

TEST_F(PlayerTest, TheGrownPlayerClearsItsSquareAndShrinksAfter1000Frames)
{
    std::memset(LevelMap.cells, StoneCell, sizeof LevelMap.cells);
    Actor& grown = place_player(640, 640);
    grown.scale = GrownScale;
    player_frame({}, 0.016f);
    // 5 x 50 = 250 pixels on both axes: columns 10 to 13, levels 10 to 13.
    expect_cleared(CellRange{10, 13, 10, 13}, StoneCell, "grown square");
    EXPECT_EQ(grown.growthFrames, 1);

    wall_in_map();
    // Only the position is changed, because placing the player anew would lose the scale and the
    // growth count under test.
    grown.x = 300;
    grown.y = Floor;
    // One growth frame has already run, so this loop adds GrowthFrameCount - 2 and stops one short
    // of the shrink: 1 + 998 = 999 for a count of 1000.
    for (int frame = 1; frame < GrowthFrameCount - 1; ++frame)
        player_frame({}, 0.016f);
    EXPECT_EQ(grown.scale, GrownScale);
    EXPECT_EQ(grown.growthFrames, GrowthFrameCount - 1);
    EXPECT_EQ(grown.y, Floor) << "the normal-size box still stands on the floor";
    EXPECT_EQ(times_played(ShrinkSound), 0);
    player_frame({}, 0.016f);
    EXPECT_EQ(grown.scale, 1);
    EXPECT_EQ(grown.growthFrames, 0);
    EXPECT_EQ(times_played(ShrinkSound), 1);
}

struct AttackCase {
    const char* what;
    int32_t facing, scale;
    float x, y;
    CellRange cleared;
};

TEST_F(PlayerTest, TheAttackClearsFromThePlayerOnTheSideItFaces)
{
    // The ranges fit a reach of 200 x scale sideways and 64 x scale upwards from the player's
    // position. Facing right from 640 at scale 1, x runs to 840, column 13, and y to 704, level
    // 11; at scale 5 they run to 1640, column 25, and 960, level 15.
    const AttackCase cases[] = {
        {"right", FacingRight, 1, 640, 640, {10, 13, 10, 11}},
        {"left", FacingLeft, 1, 640, 640, {6, 10, 10, 11}},
        {"right, grown", FacingRight, 5, 640, 640, {10, 25, 10, 15}},
        {"left, grown, past the border", FacingLeft, 5, 100.5f, 640, {-14, 1, 10, 15}},
        {"left, reaching exactly one cell back", FacingLeft, 1, 264.5f, 640, {1, 4, 10, 11}},
        {"facing neither way", 2, 1, 640, 640, {1, 0, 1, 0}},
    };
    for (const AttackCase& c : cases) {
        // Refilling the whole map with stone makes each empty cell the work of this case's attack
        // alone.
        std::memset(LevelMap.cells, StoneCell, sizeof LevelMap.cells);
        Actor& attacker = place_player(c.x, c.y);
        attacker.facing = c.facing;
        attacker.scale = c.scale;
        hold_keys({P});
        attack(attacker);
        expect_cleared(c.cleared, StoneCell, c.what);
    }
    std::memset(LevelMap.cells, StoneCell, sizeof LevelMap.cells);
    hold_keys({});
    attack(place_player(640, 640));
    expect_cleared({1, 0, 1, 0}, StoneCell, "P not held");
}

TEST_F(PlayerTest, HoldingPDrawsTheBlastBesideThePlayerAfterItMoved)
{
    draw_into_whole_window();
    TextureTable[BlastTexture] = Texture{solid_texture(255, 0, 0), 200, 64, false};

    struct BlastCase {
        std::initializer_list<int> keys;
        int left; // the picture's left edge on screen
    };
    // From x 400 the step at dt 0.016 is 8 pixels; the view follows it.
    const BlastCase cases[] = {{{P, D}, -8 + 408 + 50}, {{P, Q}, 8 + 392 - 200}};
    for (const BlastCase& c : cases) {
        place_player(400, Floor);
        ViewOffset = ViewOffsetRecord{0, 0, 10};
        begin_test_frame();
        // The update moves both the player and the view, so it has to come before the drawing for
        // the blast to appear at the new place.
        player_frame(c.keys, 0.016f);
        draw_attack(player());
        int bottom = int(Floor) + 10;
        // The blast is 200 x 64 pixels: two points just inside opposite corners must be red, and
        // points just beyond its left and right edges must not.
        EXPECT_EQ(read_pixel(c.left + 1, bottom + 1).r, 255) << c.left;
        EXPECT_EQ(read_pixel(c.left + 198, bottom + 62).r, 255) << c.left;
        EXPECT_EQ(read_pixel(c.left - 1, bottom + 1).r, 0) << c.left;
        EXPECT_EQ(read_pixel(c.left + 201, bottom + 1).r, 0) << c.left;
    }
    begin_test_frame();
    player_frame({D}, 0.016f);
    draw_attack(player());
    // The view was not reset after the last case, so the place where a blast would start is worked
    // out from the current view and player.
    int left = ViewOffset.x + int(player().x) + 50;
    EXPECT_EQ(read_pixel(left + 1, int(Floor) + 11).r, 0) << "no blast without P";
}

TEST_F(PlayerTest, APlayerPastAClearedBorderCannotFallOutOfTheWorld)
{
    clear_map();
    place_player(500, 100);
    // Five seconds of walking left would cover well over 2000 pixels from x 500, far beyond the
    // two cells allowed below.
    for (int frame = 0; frame < 300; ++frame)
        paced_player_frame({Q});
    EXPECT_GT(player().y, -2 * CellSize);
    EXPECT_GT(player().x, -2 * CellSize);
    float x = player().x, y = player().y;
    // One more frame with the same key must change nothing, which shows that the player has come
    // to rest and is not just falling slowly.
    paced_player_frame({Q});
    EXPECT_EQ(player().x, x);
    EXPECT_EQ(player().y, y);
    EXPECT_EQ(player().vy, 0);
}

}
