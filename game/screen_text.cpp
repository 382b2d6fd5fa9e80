/*
 * Draws one text in the game's font at a place's position and scale.
 */
#include "game/screens.h"

#include "gfx/text.h"

void draw_screen_text(const TextPlace& place, const std::string& text)
{
    draw_text(FontTable[GameFont], place.x, place.y, text, place.scale);
}
