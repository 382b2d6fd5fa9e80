#include "game/level_map.h"
#include "game/player.h"
#include "gfx/sprites.h"

namespace {

// Where the blast picture is drawn, per unit of scale.
constexpr float BlastRightOffsetX = 50;
constexpr float BlastLeftOffsetX = -200;
constexpr float BlastOffsetY = 10;

}

void attack(const Actor& player)
{
    const Texture& blast = TextureTable[BlastTexture];
    float scale = float(player.scale);
    float reach = float(blast.width) * scale;
    float top = player.y + float(blast.height) * scale;
    float drawnY = float(ViewOffset.y) + player.y + BlastOffsetY * scale;
    // The cleared area starts at the player itself, not at the drawn picture.
    if (player.facing == FacingRight) {
        draw_sprite(blast, float(ViewOffset.x) + player.x + BlastRightOffsetX * scale, drawnY, scale, scale, 0);
        clear_cells(covered_cells(player.x, player.y, player.x + reach, top));
    } else if (player.facing == FacingLeft) {
        draw_sprite(blast, float(ViewOffset.x) + player.x + BlastLeftOffsetX * scale, drawnY, scale, scale, 0);
        clear_cells(covered_cells(player.x - reach, player.y, player.x, top));
    }
}
