#include "game/screens.h"

#include "common/common.h"
#include "game/actor_behaviour.h"
#include "game/level_map.h"
#include "game/player.h"
#include "gfx/sprites.h"

namespace {

const std::string LivesLabel = "Vies=";
const std::string CoinsLabel = "Pieces=";

// The counts as they stand at the start of the frame. A number's text fits
// in a string's own buffer, so it allocates nothing.
void draw_counts(const Actor& player)
{
    draw_screen_text(LivesLabelPlace, LivesLabel);
    draw_screen_text(LivesNumberPlace, int_to_text(player.lives));
    draw_screen_text(CoinsLabelPlace, CoinsLabel);
    draw_screen_text(CoinsNumberPlace, int_to_text(player.coins));
}

}

void run_play_screen()
{
    LastPlayScreen = Screen;
    Actor& player = ActorTable[PlayerSlot];
    draw_sprite(TextureTable[PlayBackgroundTexture], 0, 0, 1, 1, 0);
    draw_level(ViewOffset);
    draw_counts(player);
    update_view_and_counts(player);
    // Slot order: every other actor moves against the player's position of this frame.
    for_each_actor_in_play([](Actor& actor) {
        draw_actor(actor);
        take_turn(actor);
    });
}

void update_view_and_counts(Actor& player)
{
    pan_view(ViewOffset);
    collect_coins(player);
    check_game_over(player);
}
