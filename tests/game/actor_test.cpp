/*
 * Moves actors, tests their contact with the player and draws them, then follows each stage's goal
 * to the next stage or the credits. The tests work on the game's own global tables, so each starts
 * from the fixture's fresh state inside a walled, otherwise empty map. The narrower ones call
 * move_actor, touch_player or draw_actor directly on placed actors. The stage tests set up a
 * stage, put the player on something and run a whole frame, so that the screen code does the rest.
 */
#include "game/actor_behaviour.h"

#include "clock/frame_clock.h"
#include "game/player.h"
#include "game/screens.h"
#include "game/stages.h"
#include "gfx/texture_table.h"
#include "sound/sound_bank.h"
#include "tests/game/game_test.h"
#include "tests/game/sound_recorder.h"
#include "tests/support/gl_test_window.h"

#include <algorithm>
#include <string_view>

namespace {

// The top of the bottom row of 64-pixel cells, which is where an actor's lower edge rests when it
// stands on the floor.
constexpr float Floor = 64;

class ActorTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The base set-up leaves the level map alone, so walling it in here also removes whatever
        // cells the previous test left.
        wall_in_map();
    }
};

// One frame for a single actor, with no drawing, contact or other actors. The clock goes first, so
// that the move belongs to the new frame.
void paced_move(Actor& actor)
{
    advance_paced_clock();
    move_actor(actor);
}

bool map_equals(const StageLayout& layout)
{
    // Compares every row over exactly MapColumns characters; the explicit length means the map's
    // rows need no terminator.
    for (int row = 0; row < MapRows; ++row)
        if (layout.rows[row] != std::string_view(LevelMap.cells[row], MapColumns))
            return false;
    return true;
}

// A hop takes 0.8 s up and 0.8 s down, 96 frames at 60 a second, so each window of 100 frames
// holds a whole one. The second window shows that the hop repeats and loses no height.
TEST_F(ActorTest, ABouncingActorHopsAbout320PixelsOffTheFloorAgainAndAgain)
{
    Actor& dynamite = place_actor(1, Enemy, Bouncing, DynamiteTexture, 640, Floor);
    float peaks[2] = {Floor, Floor};
    for (int hop = 0; hop < 2; ++hop) {
        // Up to the floor, off it, and back down to it: 800 / 1000 s each way.
        for (int frame = 0; frame < 100; ++frame) {
            paced_move(dynamite);
            peaks[hop] = std::max(peaks[hop], dynamite.y);
        }
    }
    EXPECT_NEAR(peaks[0] - Floor, 320, 15);
    EXPECT_NEAR(peaks[1] - Floor, 320, 15);
    EXPECT_EQ(dynamite.x, 640);
}

// The brute is 112 high, so from the floor it covers levels 1 and 2, and the two brick columns
// stand in its way. The bottom row between them is emptied, yet its height must not change. The
// free lane runs from x = 384 to x = 896. At 300 pixels a second, 600 frames cover 3000 pixels:
// 256 to the first wall and 512 for each crossing after it, about six turns, of which four are
// demanded.
TEST_F(ActorTest, APatrolTurnsAtSolidCellsAndKeepsItsHeightOverAGap)
{
    for (int level = 1; level < 4; ++level) {
        set_cell(level, 5, BrickCell);
        set_cell(level, 15, BrickCell);
    }
    for (int column = 6; column < 15; ++column)
        set_cell(0, column, EmptyCell);
    Actor& brute = place_actor(3, Enemy, Patrol, HeavyEnemyTexture, 640, Floor);
    float lowest = brute.x, highest = brute.x;
    int turns = 0;
    int32_t speed = brute.speed;
    for (int frame = 0; frame < 600; ++frame) {
        paced_move(brute);
        lowest = std::min(lowest, brute.x);
        highest = std::max(highest, brute.x);
        // A turn shows as a change of the signed speed; the last check makes sure that its size is
        // still 300.
        if (brute.speed != speed)
            ++turns;
        speed = brute.speed;
        // An assertion rather than an expectation, so that a fall stops the test at its first
        // frame instead of failing hundreds of times.
        ASSERT_EQ(brute.y, Floor);
    }
    // The turns come once the 64-wide box reaches columns 5 and 15, within one 5-pixel step.
    EXPECT_GT(lowest, 5 * 64 + 64 - 1 - 6);
    EXPECT_LT(lowest, 5 * 64 + 64);
    EXPECT_GE(highest, 15 * 64 - 64);
    EXPECT_LT(highest, 15 * 64 - 64 + 6);
    EXPECT_GE(turns, 4);
    EXPECT_EQ(std::abs(brute.speed), 300);
}

struct ContactCase {
    const char* what;
    int32_t playerWidth, playerHeight;
    int enemyTexture;
    float dx, dy; // the enemy's lower-left corner from the player's
    bool touches;
};

// The player's centre lies half its width right and up, the enemy's half its width right and half
// its height up. For the brute 57 to the right, dx is 50, so the centres are at x = 1025 and 1082,
// exactly 57 apart, and the limit itself still touches. On the diagonal, 45 and 45 give a distance
// of about 63.6, within 64, while 46 and 46 give about 65.1.
TEST_F(ActorTest, ContactIsWithinHalfTheSumOfTheWidthsFromCentreToCentre)
{
    const ContactCase cases[] = {
        {"64 wide pictures, 64 apart", 64, 64, MushroomTexture, 64, 0, true},
        {"64 wide pictures, 65 apart", 64, 64, MushroomTexture, 65, 0, false},
        {"64 wide pictures, 64 apart on the left", 64, 64, MushroomTexture, -64, 0, true},
        {"64 wide pictures, on the diagonal", 64, 64, MushroomTexture, 45, 45, true},
        {"64 wide pictures, just off the diagonal", 64, 64, MushroomTexture, 46, 46, false},
        // Player 50 x 80, brute 64 x 112: contact within (50 + 64) / 2 = 57.
        {"real sizes, 57 to the right", 50, 80, HeavyEnemyTexture, 25 - 32 + 57, 25 - 56, true},
        {"real sizes, 58 to the right", 50, 80, HeavyEnemyTexture, 25 - 32 + 58, 25 - 56, false},
        // The player's centre is half its width up, not half its height.
        {"real sizes, 57 below", 50, 80, HeavyEnemyTexture, 25 - 32, 25 - 56 - 57, true},
        {"real sizes, 57 above", 50, 80, HeavyEnemyTexture, 25 - 32, 25 - 56 + 57, true},
        {"real sizes, 58 above", 50, 80, HeavyEnemyTexture, 25 - 32, 25 - 56 + 58, false},
        // Dynamite 32 x 64: (50 + 32) / 2 = 41.
        {"dynamite, 41 to the right", 50, 80, DynamiteTexture, 25 - 16 + 41, 25 - 32, true},
        {"dynamite, 42 to the right", 50, 80, DynamiteTexture, 25 - 16 + 42, 25 - 32, false},
    };
    for (const ContactCase& c : cases) {
        // Contact takes its sizes from the texture table, so each case writes the player's there.
        // Both actors are placed anew as well, so that a life lost in one case does not count in
        // the next.
        TextureTable[PlayerTexture].width = c.playerWidth;
        TextureTable[PlayerTexture].height = c.playerHeight;
        Actor& hero = place_player(1000, 500);
        Actor& enemy = place_actor(1, Enemy, Bouncing, c.enemyTexture, 1000 + c.dx, 500 + c.dy);
        touch_player(enemy);
        // A touched enemy goes out of play and costs one of the four lives; a missed one keeps its
        // alive mark of 3.
        EXPECT_EQ(enemy.alive, c.touches ? 0 : 3) << c.what;
        EXPECT_EQ(hero.lives, c.touches ? 3 : 4) << c.what;
    }
}

// All the actors share the player's corner. The mushroom's centre is then only about 10 pixels
// from the player's, far within the reach of 57, so only the type or the mode can be what prevents
// the contact.
TEST_F(ActorTest, OnlyEnemiesPowerUpsAndTheGoalAreTouched)
{
    Actor& hero = place_player(1000, 500);
    const int32_t types[] = {Player, 4, -1};
    for (int32_t type : types) {
        Actor& other = place_actor(1, Enemy, Still, MushroomTexture, 1000, 500);
        // Written after placing, because place_actor takes an ActorType and two of these values
        // are plain numbers put straight into the field.
        other.type = type;
        touch_player(other);
        EXPECT_EQ(other.alive, 3) << type;
    }
    // An enemy by type, but moved by the keyboard: the mode alone must rule it out.
    Actor& controlled = place_actor(1, Enemy, Controlled, MushroomTexture, 1000, 500);
    touch_player(controlled);
    EXPECT_EQ(controlled.alive, 3);
    // The player is at distance zero from itself and must not lose a life to that.
    touch_player(hero);
    EXPECT_EQ(hero.lives, 4);
    EXPECT_EQ(hero.alive, 3);
}

// Slots 3 and 13 are both in reach at slot 3's start, so one frame takes the lives from 4 to 2;
// there is no pause after the first hit. The result must be the same for a grown player, and slot
// 7 shows that a patrol elsewhere is left alone.
TEST_F(ActorTest, TheTwinPatrolsCostTwoLivesInOneFrameGrownOrNot)
{
    for (int32_t scale : {1, GrownScale}) {
        setup_new_game();
        load_stage_layout(1);
        Screen = FirstStageScreen;
        player().x = ActorTable[3].x;
        player().y = ActorTable[3].y;
        player().scale = scale;
        run_frame();
        EXPECT_EQ(player().lives, 2) << scale;
        EXPECT_EQ(ActorTable[3].alive, 0) << scale;
        EXPECT_EQ(ActorTable[13].alive, 0) << scale;
        EXPECT_EQ(ActorTable[7].alive, 3) << scale;
    }
}

TEST_F(ActorTest, ThePowerUpGrowsThePlayerWithItsSound)
{
    Actor& hero = place_player(3200, 700);
    Actor& mushroom = place_actor(2, PowerUp, Bouncing, MushroomTexture, 3200, 700);
    touch_player(mushroom);
    EXPECT_EQ(hero.scale, GrownScale);
    EXPECT_EQ(mushroom.alive, 0);
    EXPECT_EQ(hero.lives, 4);
    // Comparing the whole list also rules out a second sound or a different one.
    EXPECT_EQ(played_sounds(), std::vector<int>{GrowSound});
}

TEST_F(ActorTest, ActorsAreDrawnAtTheirScaleUprightMirroredOrNotAtAll)
{
    // The fixture shrinks the viewport to one pixel, which would leave nothing to read back here.
    draw_into_whole_window();
    // Two texels: red on the left, green on the right.
    const uint8_t texels[6] = {255, 0, 0, 0, 255, 0};
    GLuint name = make_test_texture(GL_RGB, 2, 1, texels);
    TextureTable[PlayerTexture] = Texture{name, 50, 80, false};

    struct DrawCase {
        int32_t facing, scale;
        Pixel left, right; // just inside the drawn rectangle's two sides
    };
    const Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 0};
    const DrawCase cases[] = {
        {FacingRight, 1, red, green},
        {FacingLeft, 1, green, red},
        {FacingRight, GrownScale, red, green},
        {2, 1, black, black},
    };
    // The offset is added to an actor's position, so the player at (1000, 500) is drawn with its
    // lower-left corner at (100, 100) in the window.
    ViewOffset = ViewOffsetRecord{-900, -400, 10};
    for (const DrawCase& c : cases) {
        begin_test_frame();
        Actor& hero = place_player(1000, 500);
        hero.facing = c.facing;
        hero.scale = c.scale;
        // Four points are read: just inside the lower-left and upper-right corners for the
        // colours, and just past the right and top edges for the size. Swapped colours mean a
        // mirrored picture. A facing of 2 is neither right nor left, so nothing may be drawn.
        draw_actor(hero);
        int width = 50 * c.scale, height = 80 * c.scale;
        EXPECT_EQ(read_pixel(100 + 1, 100 + 1), c.left) << c.facing << " " << c.scale;
        EXPECT_EQ(read_pixel(100 + width - 2, 100 + height - 2), c.right) << c.facing << " " << c.scale;
        EXPECT_EQ(read_pixel(100 + width + 1, 100 + 1), black) << c.facing << " " << c.scale;
        EXPECT_EQ(read_pixel(100 + 1, 100 + height + 1), black) << c.facing << " " << c.scale;
    }
}

// The slot of a stage's goal, as the stage sets it up.
int goal_slot(int stage)
{
    // Stage numbers start at FirstStage while the table starts at 0, hence the subtraction here
    // and wherever Stages is indexed.
    const ActorStarts& actors = Stages[stage - FirstStage].actors;
    for (int slot = 0; slot < actors.count; ++slot)
        if (actors[slot].type == Goal)
            return slot;
    // The callers use the result as an index at once, so every stage they are given must list a
    // goal.
    return -1;
}

// The player's centre on the centre of the stage's goal.
void put_player_on_goal(int stage)
{
    const ActorStart& goal = Stages[stage - FirstStage].actors[goal_slot(stage)];
    player().x = goal.x + float(TextureTable[goal.texture].width / 2 - TextureTable[player().texture].width / 2);
    // The player's width is used for the height too, since contact puts its centre half a width
    // up. With a goal picture of 256 x 256 and a player 50 wide, both offsets are 128 - 25 = 103.
    player().y = goal.y + float(TextureTable[goal.texture].height / 2 - TextureTable[player().texture].width / 2);
}

TEST_F(ActorTest, EachGoalButTheLastLeadsToAFreshNextStage)
{
    for (int stage = FirstStage; is_stage(stage + 1); ++stage) {
        setup_stage(stage);
        load_stage_layout(stage);
        Screen = stage_screen(stage);
        // A change to the old map that must not survive: afterwards the map has to equal the next
        // stage's layout in every cell.
        clear_cell(MapRows - 1, 20);
        put_player_on_goal(stage);
        // Lives, coins, size and one slot are all moved off their starting values, so the checks
        // below pass only if the next stage really resets them.
        player().lives = 2;
        player().coins = 7;
        player().scale = GrownScale;
        ActorTable[5].alive = 0;
        run_frame();
        const Stage& next = Stages[stage + 1 - FirstStage];
        EXPECT_EQ(Screen, stage_screen(stage + 1)) << stage;
        EXPECT_TRUE(map_equals(next.layout)) << stage;
        EXPECT_FLOAT_EQ(player().x, next.actors[PlayerSlot].x) << stage;
        EXPECT_NEAR(player().y, next.actors[PlayerSlot].y, 1) << stage;
        EXPECT_EQ(player().lives, StartingLives) << stage;
        EXPECT_EQ(player().coins, 0) << stage;
        EXPECT_EQ(player().scale, 1) << stage;
        for (int slot = 0; slot < ActorCount; ++slot)
            EXPECT_EQ(ActorTable[slot].alive, slot < next.actors.count ? AliveMark : 0) << stage << " " << slot;
        int goal = goal_slot(stage + 1);
        EXPECT_EQ(ActorTable[goal].x, next.actors[goal].x) << stage;
        EXPECT_EQ(ActorTable[goal].y, next.actors[goal].y) << stage;
        EXPECT_EQ(ViewOffset.x, 0) << stage;
    }
}

// Whatever the slots held, each stage's list fills its own and every other
// slot, the spare too, is out of play.
TEST_F(ActorTest, ASetUpFillsTheStagesSlotsAndPutsTheOthersOutOfPlay)
{
    for (int stage = FirstStage; is_stage(stage); ++stage) {
        // Every slot starts as a live dog, so a slot that the set-up forgets shows up as one.
        for (int slot = 0; slot < ActorCount; ++slot)
            place_actor(slot, Enemy, Patrol, DogTexture, 500, 500);
        setup_stage(stage);
        const ActorStarts& actors = Stages[stage - FirstStage].actors;
        // Strictly less, so at least one slot stays spare in every stage.
        EXPECT_LT(actors.count, ActorCount) << stage;
        for (int slot = 0; slot < ActorCount; ++slot) {
            const Actor& actor = ActorTable[slot];
            if (slot >= actors.count) {
                EXPECT_EQ(actor.alive, 0) << stage << " " << slot;
                continue;
            }
            EXPECT_EQ(actor.alive, AliveMark) << stage << " " << slot;
            EXPECT_EQ(actor.type, actors[slot].type) << stage << " " << slot;
            EXPECT_EQ(actor.mode, actors[slot].mode) << stage << " " << slot;
            EXPECT_EQ(actor.texture, actors[slot].texture) << stage << " " << slot;
            EXPECT_EQ(actor.x, actors[slot].x) << stage << " " << slot;
            EXPECT_EQ(actor.y, actors[slot].y) << stage << " " << slot;
        }
    }
}

// The positions are written out rather than read from the stage table, so an accidental change to
// the table fails here.
TEST_F(ActorTest, TheSecondStageStartsWhereItWasDesigned)
{
    setup_stage(2);
    EXPECT_FLOAT_EQ(player().x, 100);
    EXPECT_FLOAT_EQ(player().y, 64);
    EXPECT_EQ(ActorTable[goal_slot(2)].x, 8000);
    EXPECT_EQ(ActorTable[goal_slot(2)].y, 300);
}

TEST_F(ActorTest, TheLastGoalLeadsToTheCreditsFromTheirStart)
{
    constexpr int LastStage = FirstStage + StageCount - 1;
    setup_stage(LastStage);
    load_stage_layout(LastStage);
    Screen = LastStageScreen;
    // Half a minute after start-up: a scroll counted from start-up would be long over.
    for (int frame = 0; frame < 1800; ++frame)
        advance_paced_clock();
    put_player_on_goal(LastStage);
    run_frame();
    EXPECT_EQ(Screen, CreditsScreen);
    // Equal times mean that the scroll begins in the very frame that reached the goal.
    EXPECT_EQ(CreditsStartMs, ElapsedMs);
    // Unlike the other goals, the last one loads no stage: the map stays and the goal is still in
    // play.
    EXPECT_TRUE(map_equals(stage_layout(LastStage)));
    EXPECT_EQ(ActorTable[goal_slot(LastStage)].alive, AliveMark);

    // 50 pixels a second from 0 to 1000: 20 s, 1200 frames at 60 a second.
    int creditFrames = 0;
    // The limit makes credits that never end fail the test instead of hanging it.
    while (Screen == CreditsScreen && creditFrames < 2000) {
        run_frame();
        ++creditFrames;
    }
    EXPECT_EQ(Screen, MenuScreen);
    EXPECT_EQ(creditFrames, 1200);
}


// After panning up (or anywhere), "New Game" must start with the stage on screen.
TEST_F(ActorTest, ResettingTheViewBringsBothOffsetsAndTheStepBack)
{
    // Each record has at least one field away from its reset value, and the steps include 0, with
    // which the view could not pan.
    const ViewOffsetRecord panned[] = {{-500, 300, 7}, {0, -640, 10}, {120, 0, 0}};
    for (const ViewOffsetRecord& view : panned) {
        ViewOffset = view;
        reset_view(ViewOffset);
        EXPECT_EQ(ViewOffset.x, 0) << view.x << " " << view.y;
        EXPECT_EQ(ViewOffset.y, 0) << view.x << " " << view.y;
        EXPECT_EQ(ViewOffset.step, 10) << view.x << " " << view.y;
        // Panned again, because the reset above has already put the view right.
        ViewOffset = view;
        setup_new_game();
        EXPECT_EQ(ViewOffset.y, 0) << "new game after " << view.x << " " << view.y;
    }
}

}
