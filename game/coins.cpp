/*
 * Takes the coins under the player's box: a first pass over the covered cells looks for one, a
 * second clears them all.
 */
#include "game/level_map.h"
#include "game/player.h"
#include "gfx/texture_table.h"
#include "sound/sound_bank.h"

namespace {

// The size comes from PlayerTexture alone, so a grown player's scale does not widen the reach.
CellRange player_cells(float x, float y)
{
    const Texture& box = TextureTable[PlayerTexture];
    return covered_cells(x, y, x + float(box.width), y + float(box.height));
}

}

bool coin_under_player(int32_t x, int32_t y)
{
    bool coin = false;
    for_each_cell(player_cells(float(x), float(y)), [&coin](int32_t row, int32_t column) {
        if (cell_at(row, column) == CoinCell)
            coin = true;
    });
    return coin;
}

void collect_coins(Actor& player)
{
    if (!coin_under_player(int32_t(player.x), int32_t(player.y)))
        return;
    // One per call, however many coin cells the box covers: two touched together add one and both
    // vanish.
    player.coins += 1;
    play_sound(SoundBank, CoinSound);
    if (player.coins == CoinsPerLife) {
        player.lives += 1;
        player.coins = 0;
    }
    for_each_cell(player_cells(player.x, player.y), [](int32_t row, int32_t column) {
        if (cell_at(row, column) == CoinCell)
            clear_cell(row, column);
    });
}
