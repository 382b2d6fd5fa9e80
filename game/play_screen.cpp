#include "game/screens.h"

#include "common/common.h"
#include "game/actor_behaviour.h"
#include "game/level_map.h"
#include "game/player.h"
#include "gfx/sprites.h"

namespace {

const std::string LivesLabel = "Vies=";
const std::string CoinsLabel = "Pieces=";

// A number's text fits in a string's own buffer, so it allocates nothing.
void draw_counts(const Actor& player)
{
    draw_screen_text(LivesLabelPlace, LivesLabel);
    draw_screen_text(LivesNumberPlace, int_to_text(player.lives));
    draw_screen_text(CoinsLabelPlace, CoinsLabel);
    draw_screen_text(CoinsNumberPlace, int_to_text(player.coins));
}

// The frame as it stands once everything has moved, so that what a key did
// shows in the frame that saw the key.
void draw_play_screen(const Actor& player)
{
    draw_sprite(TextureTable[PlayBackgroundTexture], 0, 0, 1, 1, 0);
    draw_level(ViewOffset);
    draw_counts(player);
    draw_game_over(player);
    for_each_actor_in_play([](const Actor& actor) {
        draw_actor(actor);
        if (actor.mode == Controlled)
            draw_attack(actor);
    });
}

}

void run_play_screen()
{
    LastPlayScreen = Screen;
    Actor& player = ActorTable[PlayerSlot];
    update_view_and_counts(player);
    // Slot order: every other actor moves against the player's position of this frame.
    for_each_actor_in_play(take_turn);
    draw_play_screen(player);
}

void update_view_and_counts(Actor& player)
{
    pan_view(ViewOffset);
    collect_coins(player);
    check_game_over(player);
}
