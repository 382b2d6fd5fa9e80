/*
 * The knight is written as a grid of characters that a legend turns into colours. hero_design
 * returns him small and without an outline, because the desktop icon needs him that way, and
 * hero_sprite passes the same picture on to finished_sprite for the game.
 */
#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/pixel_grid.h"
#include "tools/data_generator/sprite_finish.h"

// A young knight in bright blue armour with gold trim and a red plume and
// cape, facing right; 25 x 40, shown twice as large.
Image hero_design()
{
    // Upper and lower case are different colours. For r, g, b and s the capital is the darker
    // shade, but L is leather, not a shade of the light blue l.
    const Legend legend = {
        {'r', Palette::Red},      {'R', Palette::RedDark},   {'g', Palette::Gold},
        {'G', Palette::GoldShade}, {'y', Palette::GoldLight}, {'b', Palette::Blue},
        {'B', Palette::BlueDark},  {'l', Palette::BlueLight}, {'s', Palette::Skin},
        {'S', Palette::SkinShade}, {'e', Palette::Night},     {'L', Palette::Leather},
        {'d', Palette::LeatherDark},
    };
    // The grid has 40 rows of 25 characters, and the dots are the empty surroundings. Keep at
    // least one empty row or column on each side of the figure: outline_figure paints only inside
    // the image, so a figure touching the edge would lose its outline there.
    return image_from_grid({
        ".........................",
        ".........................",
        ".........rrrrr...........",
        ".......rrrrrrrr..........",
        "......rrRRRrrrrr.........",
        ".....rrR...gggggg........",
        "....rR....gbbbbbbgg......",
        "...rR....gbblbbbbbbg.....",
        "...R....gbblbbbbbbbbg....",
        "........gbbbbbbgggggg....",
        "........gbbbbbgssssSg....",
        "........gbbbbbgsssesg....",
        "........gbbbbbgssssss....",
        "........gbbbbbgssSss.....",
        ".........gbbbbgsss.......",
        "........GgggggggggG......",
        "...rrrrggbbbbbbbggg......",
        "..rrrrrgbbbbbbbBgyyg.....",
        "..rrrrRgblbbbbbBggggg....",
        "..rrrrRgbllbyybBbbbbb....",
        "..rrrrRgblbyyybBblbbb....",
        "..rrrrRgbbbbybbBblbbb....",
        "..rrrrRgbbbbbbbBblbbB....",
        "..rrrrRgBbbbbbbBbbbbB....",
        "..rrrrRRgBbbbbBggggg.....",
        "..rrrrRRgggggggsssss.....",
        "..rrrrRRGgyggGGsssSs.....",
        "..rrrrRRRbbbbbbBsSS......",
        "...rrrRRbbbbBbbbbb.......",
        "...rrrRRbbbbBbbbbbb......",
        "....rrRRBbbbBBbbbbbb.....",
        "....rrRRggggBggggggg.....",
        ".....rRRbbbb.Bbbbbbb.....",
        ".....RRbbbbb..Bbbbbb.....",
        "......Rbbbbb..Bbbbbb.....",
        ".......LLLLL...LLLLLL....",
        ".......LLLLL...LLLLLLL...",
        "......LLLLLL...LLLLLLLL..",
        "......dddddd...dddddddd..",
        ".........................",
    }, legend);
}

Image hero_sprite()
{
    // Doubling gives the 50 x 80 picture that main.cpp expects; a grid of another size makes the
    // generator stop with an error.
    return finished_sprite(hero_design(), 2);
}
