/*
 * Checks the level's grid of cells: which cells a box touches, how stages are loaded and restored,
 * what happens outside the grid, and where cells appear on screen. The tests share one global map
 * that the fixture does not reset, so they start by clearing it or loading a stage. Box sizes come
 * from the texture table, which lets a test choose a size by rewriting an entry. Drawing is
 * checked by reading pixels back, which needs the whole window as viewport.
 */
#include "game/level_map.h"

#include "game/player.h"
#include "game/stages.h"
#include "gfx/sprites.h"
#include "gfx/texture_table.h"
#include "tests/game/game_test.h"
#include "tests/support/gl_test_window.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using LevelMapTest = GameTest;

constexpr int TestBoxTexture = 0; // never loaded by the game: free for boxes of any size

int count_cells(char code)
{
    // Cells are single chars in one block, so sizeof is also their number and the grid can be
    // counted as one flat run.
    return int(std::count(&LevelMap.cells[0][0], &LevelMap.cells[0][0] + sizeof LevelMap.cells, code));
}

bool map_equals(const StageLayout& layout)
{
    for (int row = 0; row < MapRows; ++row)
        if (layout.rows[row] != std::string_view(LevelMap.cells[row], MapColumns))
            return false;
    return true;
}

struct CoverCase {
    const char* what;
    int32_t width, height, x, y;
    int blockLevel, blockColumn; // the one solid cell of the map
    bool blocked;
};

TEST_F(LevelMapTest, BoxesCoverTheCellsTheirEdgesTouch)
{
    // Both edges count: a box covers columns x / 64 to (x + width) / 64, and levels likewise. At x
    // 128, a width of 64 ends at 192, which is column 3, while 63 ends at 191, still column 2. At
    // y 576, a height of 64 ends at 640 and so touches level 10.
    const CoverCase cases[] = {
        {"64 high resting at y 64 clears the bottom row", 64, 64, 320, 64, 0, 5, false},
        {"64 high at y 63 reaches the bottom row", 64, 64, 320, 63, 0, 5, true},
        {"64 wide at x 128 reaches column 3", 64, 64, 128, 640, 10, 3, true},
        {"63 wide at x 128 stays in column 2", 63, 64, 128, 640, 10, 3, false},
        {"a top edge on a boundary covers the cell above", 64, 64, 320, 576, 10, 5, true},
        {"a box in the middle of empty cells", 50, 80, 400, 300, 0, 0, false},
    };
    for (const CoverCase& c : cases) {
        clear_map();
        set_cell(c.blockLevel, c.blockColumn, BrickCell);
        // The box has no size of its own; is_blocked finds it through the texture index, so the
        // entry must be rewritten before the call.
        TextureTable[TestBoxTexture] = Texture{0, c.width, c.height, false};
        Actor box{};
        box.texture = TestBoxTexture;
        EXPECT_EQ(is_blocked(box, c.x, c.y), c.blocked) << c.what;
    }
}

TEST_F(LevelMapTest, StonesBlockAndCoinsDoNot)
{
    const char cells[] = {BrickCell, StoneCell, CoinCell, EmptyCell};
    for (char cell : cells) {
        clear_map();
        set_cell(4, 4, cell);
        // At (256, 256) the box's lower left corner lies in column 256 / 64 = 4, level 4, the one
        // cell that is set.
        Actor box{};
        box.texture = BrickBlockTexture;
        EXPECT_EQ(is_blocked(box, 256, 256), cell == BrickCell || cell == StoneCell) << cell;
    }
}

TEST_F(LevelMapTest, EveryStageLoadsWholeAndIsClosedByABorder)
{
    for (int stage = FirstStage; is_stage(stage); ++stage) {
        // Clearing first keeps the previous stage's cells, its border above all, from passing for
        // this one's.
        clear_map();
        load_stage_layout(stage);
        EXPECT_TRUE(map_equals(stage_layout(stage))) << stage;
        for (int column = 0; column < MapColumns; ++column) {
            EXPECT_EQ(cell_at(0, column), BrickCell) << stage;
            EXPECT_EQ(cell_at(MapRows - 1, column), BrickCell) << stage;
        }
        for (int row = 0; row < MapRows; ++row) {
            EXPECT_EQ(cell_at(row, 0), BrickCell) << stage;
            EXPECT_EQ(cell_at(row, MapColumns - 1), BrickCell) << stage;
        }
    }
}

TEST_F(LevelMapTest, OnlyTheFirstStageHasCoins)
{
    const int coins[][2] = {{1, 28}, {2, 0}};
    for (const auto& [stage, count] : coins) {
        load_stage_layout(stage);
        EXPECT_EQ(count_cells(CoinCell), count) << stage;
    }
}

TEST_F(LevelMapTest, OtherStageNumbersLeaveTheMapAsItIs)
{
    load_stage_layout(2);
    // With one cell changed the map no longer matches stage 2, so a wrong number that quietly
    // reloaded that stage would show up in the comparison.
    clear_cell(MapRows - 1, 7);
    LevelMapRecord before = LevelMap;
    for (int stage : {FirstStage - 1, FirstStage + StageCount, -1}) {
        load_stage_layout(stage);
        EXPECT_EQ(std::memcmp(&before, &LevelMap, sizeof LevelMap), 0) << stage;
    }
}

TEST_F(LevelMapTest, ANewGameRestoresEveryChangedCell)
{
    load_stage_layout(1);
    for (int row = 0; row < MapRows; ++row)
        clear_cell(row, 15);
    std::memset(LevelMap.cells[MapRows - 1], EmptyCell, MapColumns);
    // Without this check the test could pass on a map that was never damaged.
    ASSERT_FALSE(map_equals(stage_layout(1)));

    setup_new_game();
    load_stage_layout(1);
    EXPECT_TRUE(map_equals(stage_layout(1)));
    EXPECT_EQ(count_cells(CoinCell), 28);

    // The next stage must also come up whole when a cell was cleared in the stage before it.
    clear_cell(MapRows - 1, 0);
    setup_stage(2);
    load_stage_layout(2);
    EXPECT_TRUE(map_equals(stage_layout(2)));
}

TEST_F(LevelMapTest, CellsOutsideTheGridAreSolidHoldNoCoinAndCannotBeCleared)
{
    clear_map();
    Actor box{};
    box.texture = PlayerTexture;
    // One edge outside is enough. -100 / 64 truncates to column -1; at x 8300 the player's 50
    // pixels reach 8350, column 130, and at y 1590 its 80 pixels reach 1670, level 26.
    const int32_t outside[][2] = {{-100, 300}, {300, -100}, {8300, 300}, {300, 1590}, {-5000, -5000}};
    for (const auto& at : outside)
        EXPECT_TRUE(is_blocked(box, at[0], at[1])) << at[0] << ", " << at[1];
    // x from -63 to -1 truncates to column 0, inside the grid.
    EXPECT_FALSE(is_blocked(box, -30, 300));

    // With a coin in every cell, a false answer can come only from the position.
    std::memset(LevelMap.cells, CoinCell, sizeof LevelMap.cells);
    EXPECT_TRUE(coin_under_player(300, 300));
    EXPECT_FALSE(coin_under_player(-200, 300));
    EXPECT_FALSE(coin_under_player(300, 1700));
    EXPECT_FALSE(coin_under_player(9000, -900));

    LevelMapRecord before = LevelMap;
    // These pairs are row, then column. Written without a range check, {0, MapColumns} would land
    // on the first cell of the next row, which the memcmp below would notice.
    const int32_t cells[][2] = {{-1, 0}, {0, -1}, {MapRows, 0}, {0, MapColumns}, {MapRows, MapColumns}, {-1, -1}};
    for (const auto& cell : cells)
        clear_cell(cell[0], cell[1]);
    // Ranges give columns first, then levels: four columns left of the grid, then four levels
    // above its top.
    clear_cells(CellRange{-4, -1, 0, MapRows - 1});
    clear_cells(CellRange{0, MapColumns - 1, MapRows, MapRows + 3});
    EXPECT_EQ(std::memcmp(&before, &LevelMap, sizeof LevelMap), 0);
    EXPECT_EQ(cell_at(-1, 0), '\0');
    EXPECT_EQ(cell_at(0, MapColumns), '\0');
}

TEST_F(LevelMapTest, CellsAreDrawnFromTheBottomRowUpShiftedByTheView)
{
    draw_into_whole_window();
    TextureTable[BrickBlockTexture] = Texture{solid_texture(255, 0, 0), 64, 64, false};
    TextureTable[StoneBlockTexture] = Texture{solid_texture(0, 255, 0), 64, 64, false};
    TextureTable[CoinTexture] = Texture{solid_texture(0, 0, 255), 64, 64, false};
    clear_map();
    set_cell(0, 1, BrickCell);
    set_cell(2, 3, StoneCell);
    set_cell(1, 0, CoinCell);
    set_cell(3, 0, '7'); // not a cell code: nothing is drawn

    // A cell's lower left corner is the view's offset plus 64 times its column and level. The
    // brick in column 1, level 0 starts at (74, 20), so its middle is read at (106, 52).
    ViewOffsetRecord view{10, 20, 10};
    draw_level(view);

    EXPECT_EQ(read_pixel(10 + 64 + 32, 20 + 32), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(read_pixel(10 + 3 * 64 + 32, 20 + 2 * 64 + 32), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(read_pixel(10 + 32, 20 + 64 + 32), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(read_pixel(10 + 32, 20 + 3 * 64 + 32).r, 0);
    // The brick's cell ends exactly at its 64 pixels.
    EXPECT_EQ(read_pixel(10 + 64 + 63, 20 + 63).r, 255);
    EXPECT_EQ(read_pixel(10 + 64 + 64, 20 + 63).r, 0);
    EXPECT_EQ(read_pixel(10 + 64 + 32, 20 + 64).r, 0);
}

// The level as drawn without skipping any cell: every non-empty cell, in the
// same order, each with its own sprite call.
void draw_every_cell(const ViewOffsetRecord& view)
{
    for (int32_t column = 0; column < MapColumns; ++column)
        for (int32_t row = MapRows - 1; row >= 0; --row) {
            // The last row is level 0 and is drawn at view.y itself; row 0 ends up MapRows - 1
            // cells higher.
            char cell = LevelMap.cells[row][column];
            int texture = cell == BrickCell ? BrickBlockTexture : cell == StoneCell ? StoneBlockTexture
                        : cell == CoinCell  ? CoinTexture : 0;
            if (texture != 0)
                draw_sprite(TextureTable[texture], float(view.x + CellSize * column),
                            float(view.y + CellSize * (MapRows - 1 - row)), 1, 1, 0);
        }
}

TEST_F(LevelMapTest, CellsOffTheFrameAreSkippedWithoutChangingAPixel)
{
    draw_into_whole_window();
    TextureTable[BrickBlockTexture] = Texture{solid_texture(200, 40, 40), 64, 64, true};
    TextureTable[StoneBlockTexture] = Texture{solid_texture(40, 200, 40), 64, 64, false};
    TextureTable[CoinTexture] = Texture{solid_texture(40, 40, 200), 64, 64, true};
    load_stage_layout(1);
    // The start, cells cut by every edge, and the far corner of the level.
    for (ViewOffsetRecord view : {ViewOffsetRecord{0, 0, 10}, ViewOffsetRecord{-37, -91, 10},
                                  ViewOffsetRecord{-3001, -777, 10}, ViewOffsetRecord{-7296, -832, 10},
                                  ViewOffsetRecord{500, 300, 10}}) {
        // Both drawings start from a cleared frame, and the first is copied out before the second
        // begins. The far corner view puts the frame's right edge at 7296 + 1024 = 8320, 130
        // cells, and its top at 832 + 768 = 1600, 25 cells. The view at (500, 300) leaves bare
        // strips left of and below the level.
        begin_test_frame();
        draw_every_cell(view);
        const std::vector<Pixel> everyCell = read_frame();
        begin_test_frame();
        draw_level(view);
        EXPECT_TRUE(read_frame() == everyCell) << view.x << ", " << view.y;
    }
}

}
