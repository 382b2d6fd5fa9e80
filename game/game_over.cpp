#include "game/screens.h"

#include "sound/sound_bank.h"

namespace {

const std::string GameOverText = "GAME OVER";

}

void check_game_over(Actor& player)
{
    if (player.lives > 0)
        return;
    player.facing = FacingLeft;
    // Once, as the display begins: a start every frame would stack hundreds of copies.
    if (player.gameOverFrames == 0)
        play_sound(SoundBank, GameOverSound);
    player.gameOverFrames += 1;
    // At or past the end, so that a display that has already run its course
    // ends again at once when "Continue" brings it back.
    if (player.gameOverFrames >= GameOverFrameCount) {
        Screen = MenuScreen;
        play_sound(SoundBank, BackToMenuSound);
    }
}

void draw_game_over(const Actor& player)
{
    if (player.lives <= 0)
        draw_screen_text(GameOverPlace, GameOverText);
}
