// Long random play of the real screens at the paced clock's dt, with the
// real pictures' sizes and no window: keys held by chance, and now and then
// the player put at the goal, on an enemy or outside the grid, so that one
// run goes through both stages, goals, game overs and "Continue". Every
// frame must keep the rules of play_invariants.h.

#include "app/frame_loop.h"
#include "clock/frame_clock.h"
#include "controls/actions.h"
#include "controls/keyboard.h"
#include "game/actors.h"
#include "game/screens.h"
#include "gfx/texture_table.h"
#include "tests/reliability/play_invariants.h"
#include "tests/reliability/random_keys.h"
#include "tests/support/paced_clock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

bool SoakRunning = false;

// The menu's "Quit", Escape and F2 call exit, which would end the run as a success.
void fail_if_soak_ends_early()
{
    if (!SoakRunning)
        return;
    std::fputs("the game ended the process in the middle of the soak\n", stderr);
    std::_Exit(1);
}

int soak_frames()
{
    if (const char* text = std::getenv("TARMIGO_SOAK_FRAMES"))
        return std::atoi(text);
    return TARMIGO_SOAK_FRAMES;
}

// A fixed seed keeps every run of the suite the same; set TARMIGO_SOAK_SEED to explore others.
constexpr uint32_t DefaultSoakSeed = 20261222;

uint32_t soak_seed()
{
    if (const char* text = std::getenv("TARMIGO_SOAK_SEED"))
        return uint32_t(std::strtoul(text, nullptr, 10));
    return DefaultSoakSeed;
}

struct SoakCounts {
    int newGames = 0;
    int continues = 0;
    int goals[StageCount] = {}; // goals reached on each stage
    int gameOvers = 0;
    int momentsOutsideGrid = 0;
};

int alive_slot_of_type(std::mt19937& random, ActorType type)
{
    std::vector<int> slots;
    for (int slot = 1; slot < ActorCount; ++slot)
        if (ActorTable[slot].alive > 0 && ActorTable[slot].type == type)
            slots.push_back(slot);
    if (slots.empty())
        return -1;
    return slots[std::uniform_int_distribution<size_t>(0, slots.size() - 1)(random)];
}

void put_player_on(int slot)
{
    if (slot < 0)
        return;
    ActorTable[PlayerSlot].x = ActorTable[slot].x;
    ActorTable[PlayerSlot].y = ActorTable[slot].y;
}

// The player (every other time) or another actor, a few cells beyond one of the grid's edges.
void put_actor_outside_grid(std::mt19937& random)
{
    constexpr float Width = float(MapColumns * CellSize);
    constexpr float Height = float(MapRows * CellSize);
    constexpr float Beyond = 6 * CellSize;
    std::uniform_real_distribution<float> across(-Beyond, Width + Beyond);
    std::uniform_real_distribution<float> upDown(-Beyond, Height + Beyond);
    std::uniform_real_distribution<float> outside(0, Beyond);
    bool player = std::bernoulli_distribution(0.5)(random);
    Actor& actor = ActorTable[player ? PlayerSlot : std::uniform_int_distribution<int>(1, MostStageActors - 1)(random)];
    // Left, right, below or above the grid.
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
        actor.x = -outside(random) - 1;
        actor.y = upDown(random);
        break;
    case 1:
        actor.x = Width + outside(random);
        actor.y = upDown(random);
        break;
    case 2:
        actor.x = across(random);
        actor.y = -outside(random) - 1;
        break;
    default:
        actor.x = across(random);
        actor.y = Height + outside(random);
        break;
    }
}

// Now and then, on a stage: shortcuts that random keys alone would rarely take.
void maybe_take_a_shortcut(std::mt19937& random, SoakCounts& counts)
{
    if (!is_stage_screen(Screen))
        return;
    int draw = std::uniform_int_distribution<int>(0, 2999)(random);
    if (draw < 3)
        put_player_on(alive_slot_of_type(random, Goal));
    else if (draw < 23)
        put_player_on(alive_slot_of_type(random, Enemy));
    else if (draw < 26) {
        put_actor_outside_grid(random);
        counts.momentsOutsideGrid += 1;
    }
}

void count_frame(const PlayState& before, const PlayState& after, SoakCounts& counts)
{
    bool chose = before.screen == MenuScreen && action_pressed(Choose);
    if (chose && after.menuSelection == NewGameEntry)
        counts.newGames += 1;
    if (chose && after.menuSelection == ContinueEntry)
        counts.continues += 1;
    int32_t stage = before.screen;
    if (chose)
        stage = after.menuSelection == NewGameEntry ? FirstStageScreen : before.lastPlayScreen;
    // A goal moves the screen on by one, from the last stage to the credits.
    if (is_stage_screen(stage) && after.screen == stage + 1)
        counts.goals[screen_stage(stage) - FirstStage] += 1;
    const Actor& player = after.actors[PlayerSlot];
    if (before.actors[PlayerSlot].gameOverFrames < GameOverFrameCount && player.gameOverFrames >= GameOverFrameCount)
        counts.gameOvers += 1;
}

class RandomPlaySoak : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The real pictures, read from the build folder; without a GL context
        // their uploads do nothing, but their sizes are the actors' boxes.
        ASSERT_EQ(chdir(TARMIGO_BUILD_DIR), 0);
        load_game_textures();
        std::memset(ActorTable, 0, sizeof ActorTable);
        std::memset(KeyFlags, 0, sizeof KeyFlags);
        read_actions();
        reset_view(ViewOffset);
        Screen = MenuScreen;
        start_paced_clock();
        std::atexit(fail_if_soak_ends_early);
    }
};

TEST_F(RandomPlaySoak, BothStagesGoalsGameOversAndContinuesKeepEveryRule)
{
    const uint32_t seed = soak_seed();
    const int frames = soak_frames();
    std::printf("soak seed %u (set TARMIGO_SOAK_SEED to replay it), %d frames (TARMIGO_SOAK_FRAMES)\n", seed, frames);
    std::mt19937 random(seed);
    RandomKeyboard keyboard(random);
    SoakCounts counts;

    SoakRunning = true;
    for (int64_t frame = 1; frame <= frames; ++frame) {
        maybe_take_a_shortcut(random, counts);
        PlayState before = current_play_state();
        advance_paced_clock();
        keyboard.next_frame(Screen == MenuScreen);
        bool startsGame = Screen == MenuScreen && action_pressed(Choose);
        run_current_screen();

        PlayState after = current_play_state();
        count_frame(before, after, counts);
        bool layoutMayLoad = startsGame || after.screen != before.screen;
        std::string broken = broken_rule(before, after, layoutMayLoad);
        ASSERT_EQ(broken, "") << "frame " << frame << ", seed " << seed;
    }
    SoakRunning = false;

    std::printf("%d new games, %d continues, %d game overs, %d actors put outside the grid\n", counts.newGames,
                counts.continues, counts.gameOvers, counts.momentsOutsideGrid);
    for (int stage = FirstStage; is_stage(stage); ++stage) {
        std::printf("%d goals on stage %d\n", counts.goals[stage - FirstStage], stage);
        EXPECT_GT(counts.goals[stage - FirstStage], 0) << "stage " << stage;
    }
    EXPECT_GT(counts.newGames, 0);
    EXPECT_GT(counts.continues, 0);
    EXPECT_GT(counts.gameOvers, 0);
    EXPECT_GT(counts.momentsOutsideGrid, 0);
}

}
