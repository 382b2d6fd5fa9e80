#include "game/screens.h"

#include "common/common.h"
#include "game/actor_behaviour.h"
#include "game/level_map.h"
#include "game/player.h"
#include "gfx/sprites.h"
#include "gfx/text.h"

namespace {

const std::string LivesLabel = "Vies=";
const std::string CoinsLabel = "Pieces=";

// The counts as they stand at the start of the frame. A number's text fits
// in a string's own buffer, so it allocates nothing.
void draw_counts(const Actor& player)
{
    const GlyphFont& font = FontTable[GameFont];
    draw_text(font, 40, 650, LivesLabel, 0.5f);
    draw_text(font, 245, 650, int_to_text(player.lives), 0.5f);
    draw_text(font, 40, 550, CoinsLabel, 0.5f);
    draw_text(font, 300, 550, int_to_text(player.coins), 0.5f);
}

}

void run_play_screen()
{
    LastPlayScreen = Screen;
    Actor& player = ActorTable[PlayerSlot];
    draw_sprite(TextureTable[PlayBackgroundTexture], 0, 0, 1, 1, 0);
    draw_level(ViewOffset);
    draw_counts(player);
    pan_view(ViewOffset);
    collect_coins(player);
    check_game_over(player);
    // Slot order: every other actor moves against the player's position of this frame.
    for (Actor& actor : ActorTable) {
        if (actor.alive <= 0)
            continue;
        draw_actor(actor);
        move_actor(actor);
        touch_player(actor);
    }
}
