/*
 * Holds the current stage's grid and answers what a box at a given position would hit. Loading a
 * stage overwrites the whole grid, which brings back coins and cells that play had cleared.
 */
#include "game/level_map.h"

#include "game/actor_record.h"
#include "game/stages.h"
#include "gfx/texture_table.h"

LevelMapRecord LevelMap;

namespace {

bool inside_grid(int32_t row, int32_t column)
{
    return row >= 0 && row < MapRows && column >= 0 && column < MapColumns;
}

void copy_layout(const StageLayout& layout)
{
    for (int32_t row = 0; row < MapRows; ++row)
        layout.rows[row].copy(LevelMap.cells[row], MapColumns);
}

}

CellRange covered_cells(float left, float bottom, float right, float top)
{
    // Truncation toward zero, as the integer division of the stored positions does.
    return CellRange{int32_t(left) / CellSize, int32_t(right) / CellSize,
                     int32_t(bottom) / CellSize, int32_t(top) / CellSize};
}

void load_stage_layout(int stage)
{
    if (is_stage(stage))
        copy_layout(stage_layout(stage));
}

char cell_at(int32_t row, int32_t column)
{
    return inside_grid(row, column) ? LevelMap.cells[row][column] : '\0';
}

// Tests the box at x, y rather than at the actor's own position, so a move can be tried before it
// is made. A 64-pixel-wide box at x 64 reaches 128 and so covers columns 1 and 2.
bool is_blocked(const Actor& actor, int32_t x, int32_t y)
{
    const Texture& box = TextureTable[actor.texture];
    bool blocked = false;
    for_each_cell(covered_cells(float(x), float(y), float(x + box.width), float(y + box.height)),
                  [&blocked](int32_t row, int32_t column) {
                      char cell = cell_at(row, column);
                      // The grid test is needed beside the cell codes, since cell_at gives '\0'
                      // outside, which matches neither solid cell.
                      if (!inside_grid(row, column) || cell == BrickCell || cell == StoneCell)
                          blocked = true;
                  });
    return blocked;
}

void clear_cell(int32_t row, int32_t column)
{
    if (inside_grid(row, column))
        LevelMap.cells[row][column] = EmptyCell;
}

void clear_cells(const CellRange& cells)
{
    for_each_cell(cells, clear_cell);
}
