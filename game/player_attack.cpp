#include "controls/actions.h"
#include "game/level_map.h"
#include "game/player.h"
#include "gfx/sprites.h"

namespace {

// Where the blast picture is drawn, per unit of scale.
constexpr float BlastRightOffsetX = 50;
constexpr float BlastLeftOffsetX = -200;
constexpr float BlastOffsetY = 10;

struct Blast {
    bool shown;        // the player faces one way or the other
    float drawnX;      // the picture's lower-left corner in the frame
    float drawnY;
    CellRange cleared; // starts at the player itself, not at the drawn picture
};

bool attacking()
{
    return action_held(Attack);
}

Blast blast_beside(const Actor& player)
{
    const Texture& blast = TextureTable[BlastTexture];
    float scale = float(player.scale);
    float reach = float(blast.width) * scale;
    float top = player.y + float(blast.height) * scale;
    float drawnY = float(ViewOffset.y) + player.y + BlastOffsetY * scale;
    float drawnX = float(ViewOffset.x) + player.x;
    if (player.facing == FacingRight)
        return {true, drawnX + BlastRightOffsetX * scale, drawnY,
                covered_cells(player.x, player.y, player.x + reach, top)};
    if (player.facing == FacingLeft)
        return {true, drawnX + BlastLeftOffsetX * scale, drawnY,
                covered_cells(player.x - reach, player.y, player.x, top)};
    return {};
}

}

void attack(const Actor& player)
{
    Blast blast = blast_beside(player);
    if (attacking() && blast.shown)
        clear_cells(blast.cleared);
}

void draw_attack(const Actor& player)
{
    Blast blast = blast_beside(player);
    float scale = float(player.scale);
    if (attacking() && blast.shown)
        draw_sprite(TextureTable[BlastTexture], blast.drawnX, blast.drawnY, scale, scale, 0);
}
