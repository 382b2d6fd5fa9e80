/*
 * Compares two snapshots of the game, taken before and after a frame, and describes the first rule
 * that the frame broke. broken_rule checks the screen, menu and coins first, then every actor, and
 * last the map, where each changed cell has to come from a stage layout or lie within the player's
 * reach. That order matters: the reach is computed from actor positions, which must already be
 * known to be finite.
 */
#include "tests/reliability/play_invariants.h"

#include "game/player.h"
#include "game/screens.h"
#include "gfx/texture_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

std::string describe_cell(int32_t row, int32_t column, char before, char after)
{
    return "cell (row " + std::to_string(row) + ", column " + std::to_string(column) + ") went from '" +
           std::string(1, before) + "' to '" + std::string(1, after) + "'";
}

std::string broken_actor_rule(const Actor& actor, int slot)
{
    std::string name = "slot " + std::to_string(slot);
    if (!std::isfinite(actor.x) || !std::isfinite(actor.y) || !std::isfinite(actor.vy))
        return name + ": position or speed not finite";
    // Only two values are valid, so any other nonzero number is reported too.
    if (actor.alive != 0 && actor.alive != AliveMark)
        return name + ": alive is " + std::to_string(actor.alive);
    return {};
}

int32_t cell_index(float pixels)
{
    // floor keeps positions left of or below the grid apart from its first cell: -1 pixel gives
    // cell -1, where a bare cast would round to 0.
    return int32_t(std::floor(pixels / float(CellSize)));
}

// Every cell the player could clear in one frame, with a cell to spare on each side:
// the coins under its box, the square it clears grown, the blast on either side.
CellRange player_reach(const Actor& before, const Actor& after)
{
    // The position and scale may both change during the frame, so the larger scale and the
    // outermost positions of the two snapshots are used.
    float scale = float(std::max(before.scale, after.scale));
    const Texture& body = TextureTable[PlayerTexture];
    const Texture& blast = TextureTable[BlastTexture];
    float sideways = scale * float(body.width + blast.width) + float(GrownScale * body.width);
    float upwards = scale * float(std::max({body.height, blast.height, GrownScale * body.width}));
    float left = std::min(before.x, after.x) - sideways;
    float right = std::max(before.x, after.x) + sideways;
    float bottom = std::min(before.y, after.y);
    float top = std::max(before.y, after.y) + upwards;
    return CellRange{cell_index(left) - 1, cell_index(right) + 1, cell_index(bottom) - 1, cell_index(top) + 1};
}

bool within(const CellRange& range, int32_t row, int32_t column)
{
    // The range was computed from pixel heights, so the map row is first turned into a level; both
    // ends of the range count as inside.
    int32_t level = map_row(row);
    return column >= range.firstColumn && column <= range.lastColumn && level >= range.firstLevel &&
           level <= range.lastLevel;
}

char layout_cell(const StageLayout& layout, int32_t row, int32_t column)
{
    return layout.rows[row][size_t(column)];
}

std::string broken_map_rule(const PlayState& before, const PlayState& after, bool layoutMayLoad)
{
    CellRange reach = player_reach(before.actors[PlayerSlot], after.actors[PlayerSlot]);
    for (int32_t row = 0; row < MapRows; ++row) {
        for (int32_t column = 0; column < MapColumns; ++column) {
            char was = before.map.cells[row][column];
            char is = after.map.cells[row][column];
            // Comes before the test for a change, so that a bad code is reported even in a cell
            // that this frame left alone.
            if (is < EmptyCell || is > CoinCell)
                return describe_cell(row, column, was, is) + ", not a cell code";
            if (is == was)
                continue;
            bool loaded = false;
            // When no layout may load, the condition fails at once and loaded stays false.
            // Otherwise a match with the same cell of any stage is enough.
            for (int stage = FirstStage; layoutMayLoad && is_stage(stage); ++stage)
                loaded = loaded || is == layout_cell(stage_layout(stage), row, column);
            if (loaded)
                continue;
            // Reached also when a layout may load but the cell matches none: then the only change
            // accepted is a clearing near the player.
            if (is != EmptyCell)
                return describe_cell(row, column, was, is) + " outside a stage load";
            if (!within(reach, row, column))
                return describe_cell(row, column, was, is) + ", out of the player's reach";
        }
    }
    return {};
}

}

PlayState current_play_state()
{
    PlayState state;
    state.screen = Screen;
    state.lastPlayScreen = LastPlayScreen;
    state.menuSelection = MenuSelection;
    // The table is an array and cannot be assigned, so its bytes are copied; state.actors must
    // have the same size.
    std::memcpy(state.actors, ActorTable, sizeof ActorTable);
    state.map = LevelMap;
    return state;
}

std::string broken_rule(const PlayState& before, const PlayState& after, bool layoutMayLoad)
{
    if (after.screen < MenuScreen || after.screen > CreditsScreen)
        return "Screen is " + std::to_string(after.screen);
    if (after.menuSelection < 0 || after.menuSelection >= MenuEntryCount)
        return "MenuSelection is " + std::to_string(after.menuSelection);
    const Actor& player = after.actors[PlayerSlot];
    // The count has to start over before it reaches CoinsPerLife, so CoinsPerLife - 1 is the most
    // a finished frame may show.
    if (player.coins < 0 || player.coins >= CoinsPerLife)
        return "the player holds " + std::to_string(player.coins) + " coins";
    for (int slot = 0; slot < ActorCount; ++slot) {
        std::string broken = broken_actor_rule(after.actors[slot], slot);
        if (!broken.empty())
            return broken;
    }
    return broken_map_rule(before, after, layoutMayLoad);
}
