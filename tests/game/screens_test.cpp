/*
 * Checks how the game passes between its menu, stages, game over and credits, and what its text
 * looks like on screen. A test puts shared state such as Screen, MenuSelection, ElapsedMs or the
 * player into a known condition, then either calls one drawing function or runs whole frames with
 * given keys held. It judges the outcome by that same state, by the sound slots recorded during
 * the frames, or by white pixels read back from the window.
 */
#include "game/screens.h"

#include "clock/frame_clock.h"
#include "game/level_map.h"
#include "gfx/texture_table.h"
#include "sound/sound_bank.h"
#include "tests/game/game_test.h"
#include "tests/game/sound_recorder.h"
#include "tests/support/gl_test_window.h"

#include <cstring>
#include <string_view>

namespace {

using VirtualKey::Down;
using VirtualKey::Enter;
using VirtualKey::Escape;
using VirtualKey::Up;

using ScreensTest = GameTest;

struct MenuCase {
    const char* what;
    int32_t selection;
    std::initializer_list<int> keys;
    int frames; // the keys held this long
    int32_t selectionAfter;
    int32_t screenAfter;
};

TEST_F(ScreensTest, MenuKeysMoveTheHighlightAndEnterActsOnTheNewOne)
{
    // The rows with both arrows fix the order in which keys are handled: Up first, then Down. On
    // New Game, Up has nowhere to go and Down then moves one entry; on the last entry, Up goes one
    // back and Down returns. Handled the other way round, these two rows would end on New Game and
    // on the entry before the last.
    const MenuCase cases[] = {
        {"Up on New Game", NewGameEntry, {Up}, 1, NewGameEntry, MenuScreen},
        {"Down on the last entry", LastMenuEntry, {Down}, 1, LastMenuEntry, MenuScreen},
        {"Down on New Game", NewGameEntry, {Down}, 1, NewGameEntry + 1, MenuScreen},
        {"Up on the last entry", LastMenuEntry, {Up}, 1, LastMenuEntry - 1, MenuScreen},
        {"Down held moves once", NewGameEntry, {Down}, 5, NewGameEntry + 1, MenuScreen},
        {"Up and Down on New Game", NewGameEntry, {Up, Down}, 1, NewGameEntry + 1, MenuScreen},
        {"Up and Down on Continue", ContinueEntry, {Up, Down}, 1, ContinueEntry, MenuScreen},
        {"Up and Down on the last entry", LastMenuEntry, {Up, Down}, 1, LastMenuEntry, MenuScreen},
        {"Up and Enter below New Game starts a game", NewGameEntry + 1, {Up, Enter}, 1, NewGameEntry,
         FirstStageScreen},
        {"Enter on Continue", ContinueEntry, {Enter}, 1, ContinueEntry, FirstStageScreen},
    };
    for (const MenuCase& c : cases) {
        // Some rows leave the menu for the first stage, so the screen must be put back as well as
        // the selection.
        Screen = MenuScreen;
        MenuSelection = c.selection;
        std::memset(KeyFlags, 0, sizeof KeyFlags);
        for (int frame = 0; frame < c.frames; ++frame) {
            // The keys are put down again before each drawing, so the row of five frames shows
            // that a held key moves the highlight once, not five times.
            hold_keys(c.keys);
            draw_menu();
        }
        EXPECT_EQ(MenuSelection, c.selectionAfter) << c.what;
        EXPECT_EQ(Screen, c.screenAfter) << c.what;
    }
}

TEST_F(ScreensTest, EscapeOrQuitOnTheMenuEndTheProgram)
{
    // In this style the child process runs the test program afresh instead of carrying on from a
    // fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct ExitCase {
        int32_t selection;
        std::initializer_list<int> keys;
    };
    // On the entry before Quit, Down moves the highlight first and Enter then acts on Quit. With
    // Escape and Enter together on New Game, the program must end instead of starting a game.
    const ExitCase cases[] = {
        {NewGameEntry, {Escape}}, {QuitEntry, {Enter}}, {QuitEntry - 1, {Down, Enter}}, {NewGameEntry, {Escape, Enter}},
    };
    for (const ExitCase& c : cases) {
        MenuSelection = c.selection;
        std::memset(KeyFlags, 0, sizeof KeyFlags);
        hold_keys(c.keys);
        EXPECT_EXIT(draw_menu(), testing::ExitedWithCode(0), "") << c.selection;
    }
}

TEST_F(ScreensTest, NewGameSetsUpTheFirstStageAndPlaysTheStartSound)
{
    // The map starts with another stage's layout, so the comparison at the end can only pass if
    // starting a game loads the first one.
    load_stage_layout(2);
    run_frame({Enter});
    EXPECT_EQ(Screen, FirstStageScreen);
    ASSERT_FALSE(played_sounds().empty());
    EXPECT_EQ(played_sounds()[0], StartSound);
    EXPECT_EQ(player().lives, 4);
    EXPECT_EQ(player().coins, 0);
    EXPECT_EQ(player().x, 300);
    EXPECT_LT(player().y, 350) << "the first play frame runs in the same frame";
    EXPECT_GT(player().y, 349);
    // A view of exactly MapColumns characters is compared, so a map row needs no terminating null.
    for (int row = 0; row < MapRows; ++row)
        EXPECT_EQ(std::string_view(LevelMap.cells[row], MapColumns), stage_layout(1).rows[row]);
}

struct GameOverCase {
    const char* what;
    bool newGameFirst;
};

TEST_F(ScreensTest, AGameOverShows500FramesWithOneSoundThenTheMenu)
{
    const GameOverCase cases[] = {{"Continue before any game", false}, {"a game without lives", true}};
    for (const GameOverCase& c : cases) {
        // The fixture is set up again for each case because the sound counts below must start from
        // zero. The second case also relies on the menu selection this leaves, as it presses Enter
        // without choosing an entry.
        SetUp();
        if (c.newGameFirst) {
            run_frame({Enter});
            player().lives = 0;
            run_frame();
        } else {
            MenuSelection = ContinueEntry;
            run_frame({Enter});
        }
        EXPECT_EQ(player().facing, FacingLeft) << c.what;
        clear_map(); // nothing to draw makes the 500 frames quick
        // The frame that brought up the game over has already run, so counting starts at one. The
        // limit of 1000 ends the loop if the menu does not come back.
        int frames = 1;
        while (Screen != MenuScreen && frames < 1000) {
            run_frame();
            ++frames;
        }
        EXPECT_EQ(frames, GameOverFrameCount) << c.what;
        EXPECT_EQ(times_played(GameOverSound), 1) << c.what;
        EXPECT_EQ(times_played(BackToMenuSound), 1) << c.what;
        EXPECT_EQ(played_sounds().back(), BackToMenuSound) << c.what;

        // "Continue" after a finished game over: back to the menu at once.
        MenuSelection = ContinueEntry;
        run_frame({Enter});
        EXPECT_EQ(Screen, MenuScreen) << c.what;
        EXPECT_EQ(times_played(GameOverSound), 1) << c.what;
    }
}

TEST_F(ScreensTest, ContinueGoesBackToTheStageThatWasLeft)
{
    run_frame({Enter});
    run_frames(10);
    run_frame({Escape});
    EXPECT_EQ(Screen, MenuScreen);
    MenuSelection = ContinueEntry;
    run_frame({Enter});
    EXPECT_EQ(Screen, FirstStageScreen);

    // The second stage is set up by hand, not reached by play, to show that Continue remembers
    // which stage was left and does not just return to the first.
    setup_stage(2);
    load_stage_layout(2);
    Screen = stage_screen(2);
    run_frames(10);
    float x = player().x;
    run_frame({Escape});
    EXPECT_EQ(Screen, MenuScreen);
    run_frames(3);
    MenuSelection = ContinueEntry;
    run_frame({Enter});
    EXPECT_EQ(Screen, stage_screen(2));
    EXPECT_NEAR(player().x, x, 1) << "play resumes where it was left";
}

// Window columns holding white ink in a band of rows, as first and last column.
struct InkSpan {
    // Both stay -1 when no white is found, so a test for a column of 0 or more also tests that
    // there is ink.
    int first = -1, last = -1;
};

// Right and top are exclusive. One white pixel is enough for a column, and gaps are not reported:
// ink in columns 120 and 125 alone gives 120 and 125.
InkSpan white_ink(int left, int right, int bottom, int top)
{
    InkSpan span;
    for (int x = left; x < right; ++x) {
        for (int y = bottom; y < top; ++y) {
            Pixel pixel = read_pixel(x, y);
            if (pixel.r > 200 && pixel.g > 200 && pixel.b > 200) {
                if (span.first < 0)
                    span.first = x;
                span.last = x;
                break;
            }
        }
    }
    return span;
}

class ScreenTextTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        prepare_screen_drawing(TARMIGO_TEST_FONT);
        // Its blue of 80 is far below the 200 that white_ink asks of each channel, so the
        // background does not count as ink.
        TextureTable[PlayBackgroundTexture] = Texture{solid_texture(0, 0, 80), 1024, 768, false};
    }
};

TEST_F(ScreenTextTest, TheTextLineShowsLivesAndCoinsAndAMinusSign)
{
    Screen = FirstStageScreen;
    place_player(300, 350).alive = 0;
    player().coins = 3;
    InkSpan lives[2];
    const int32_t shown[2] = {1, -1};
    for (int i = 0; i < 2; ++i) {
        player().lives = shown[i];
        begin_test_frame();
        run_play_screen();
        lives[i] = white_ink(240, 400, 640, 700);
        EXPECT_GT(white_ink(40, 200, 640, 700).last, 100) << "Vies=";
        EXPECT_GT(white_ink(40, 300, 540, 600).last, 150) << "Pieces=";
        EXPECT_GE(white_ink(295, 400, 540, 600).first, 300) << "coins";
    }
    // Without ink the columns would be -1 and the differences below would mean nothing.
    ASSERT_GE(lives[0].first, 245);
    EXPECT_LT(lives[1].first, lives[0].first);
    EXPECT_GT(lives[1].last - lives[0].last, 5) << "a minus sign before the digit";
    EXPECT_LT(lives[1].last - lives[0].last, 30);
}

TEST_F(ScreenTextTest, CreditsRiseFromTheBottomEdgeToTheClosingLine)
{
    // A start time other than zero shows that the credits count from begin_credits: they still run
    // 19999 ms later and give way to the menu at 20000.
    ElapsedMs = 45000;
    Screen = CreditsScreen;
    begin_credits();
    draw_credits();
    // The first line is centred on the bottom edge; the others are below the window.
    EXPECT_GE(white_ink(300, 724, 0, 30).first, 0);
    EXPECT_EQ(white_ink(0, 1024, 30, 768).first, -1);
    EXPECT_EQ(Screen, CreditsScreen);

    ElapsedMs = 45000 + 19999;
    begin_test_frame();
    draw_credits();
    EXPECT_EQ(Screen, CreditsScreen);
    // Near 1000 the closing line is centred near y 650, the first line past the top.
    EXPECT_GE(white_ink(300, 724, 630, 670).first, 0);
    EXPECT_EQ(white_ink(0, 1024, 700, 768).first, -1);

    ElapsedMs = 45000 + 20000;
    draw_credits();
    EXPECT_EQ(Screen, MenuScreen);
}

TEST(CreditLines, TheSecondThanksLineIsLatin1)
{
    // The literal is split after the second \xE9 because a hex escape takes in every hex digit
    // that follows, and the next letter, e, is one. Each accented letter is a single byte here,
    // which gives 43; in UTF-8 the line would take 45.
    EXPECT_EQ(CreditLines[2], "A tous ceux qui m'on donn\xE9 des bonnes id\xE9" "es");
    EXPECT_EQ(CreditLines[2].size(), 43u);
}

}
