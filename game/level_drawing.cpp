#include "game/level_map.h"

#include "game/view_offset.h"
#include "gfx/sprites.h"

namespace {

// The picture of a cell code; 0 for codes that show nothing.
int cell_texture(char cell)
{
    switch (cell) {
    case BrickCell:
        return BrickBlockTexture;
    case StoneCell:
        return StoneBlockTexture;
    case CoinCell:
        return CoinTexture;
    default:
        return 0;
    }
}

}

void draw_level(const ViewOffsetRecord& view)
{
    // Every cell is examined every frame; those off the frame would colour no
    // pixel, and submitting them would cost more than the rest of the frame.
    for (int32_t column = 0; column < MapColumns; ++column) {
        for (int32_t row = MapRows - 1; row >= 0; --row) {
            int texture = cell_texture(LevelMap.cells[row][column]);
            if (texture == 0)
                continue;
            float x = float(view.x + CellSize * column);
            float y = float(view.y + CellSize * (MapRows - 1 - row));
            if (sprite_outside_frame(TextureTable[texture], x, y, 1, 1))
                continue;
            draw_sprite(TextureTable[texture], x, y, 1, 1, 0);
        }
    }
}
