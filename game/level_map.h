#pragma once
// The level: a grid of 64-pixel cells, one digit each, copied from one of
// the stages' fixed layouts (game/stages.h) and changed by play (coins
// taken, cells cleared).
// The map's operations live in game/level_map.cpp, the rest where named.

#include "game/stage_layout.h"

#include <cstdint>

struct Actor;
struct ViewOffsetRecord;

constexpr int32_t CellSize = 64;

constexpr char EmptyCell = '0';
constexpr char BrickCell = '1';
constexpr char StoneCell = '2';
constexpr char CoinCell = '3';

struct LevelMapRecord {
    char cells[MapRows][MapColumns]; // [row][column]; all zero until the first load
};

extern LevelMapRecord LevelMap;

// The cells a box covers, both bounds inclusive. Levels count rows from the
// bottom (level j is map row MapRows - 1 - j), as y grows upwards.
struct CellRange {
    int32_t firstColumn, lastColumn;
    int32_t firstLevel, lastLevel;
};

constexpr int32_t map_row(int32_t level)
{
    return MapRows - 1 - level;
}

// Calls visit(row, column) for every cell of the range, rows as map rows.
template <typename Visit>
void for_each_cell(const CellRange& cells, Visit visit)
{
    for (int32_t column = cells.firstColumn; column <= cells.lastColumn; ++column)
        for (int32_t level = cells.firstLevel; level <= cells.lastLevel; ++level)
            visit(map_row(level), column);
}

// The cells of the box between the level coordinates left and right, bottom
// and top: each bound truncated, then divided by CellSize, so an edge exactly
// on a cell boundary covers the next cell too.
CellRange covered_cells(float left, float bottom, float right, float top);

// A stage's number copies its layout over the map; any other number does nothing.
void load_stage_layout(int stage);

// The cell at (row, column); '\0' outside the grid.
char cell_at(int32_t row, int32_t column);
// Outside the grid counts as solid, so nothing leaves the world through a cleared border.
bool is_blocked(const Actor& actor, int32_t x, int32_t y);
// Cells outside the grid are left alone.
void clear_cell(int32_t row, int32_t column);
void clear_cells(const CellRange& cells);

// game/level_drawing.cpp: the cells that show a picture, at the view's offset.
void draw_level(const ViewOffsetRecord& view);
