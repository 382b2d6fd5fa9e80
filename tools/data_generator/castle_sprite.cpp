/*
 * Paints the castle from clipped rectangles and ellipses straight onto one 128 x 128 picture,
 * where whatever is drawn later covers what is already there. The order of the calls is therefore
 * the depth order: the flag lies behind the keep, the keep behind the curtain wall, and the towers
 * are in front. The finished picture goes through finished_sprite as the last step.
 */
#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"
#include "tools/data_generator/sprite_finish.h"

namespace {

// Stone courses four pixels high, blocks staggered from course to course,
// lit from the left.
void draw_wall(Image& castle, int x, int y, int width, int height)
{
    fill_rect(castle, x, y, width, height, Palette::Stone);
    for (int row = y; row < y + height; ++row) {
        const int course = (row - y) / 4;
        // Each course is three rows of blocks and one dark joint row. Upright joints stand ten
        // pixels apart and odd courses shift them by five, so rows 0 to 2 have them at x and x +
        // 10, rows 4 to 6 at x + 5.
        if ((row - y) % 4 == 3) {
            fill_rect(castle, x, row, width, 1, Palette::StoneDark);
            continue;
        }
        for (int column = x + (course % 2) * 5; column < x + width; column += 10)
            set_pixel(castle, column, row, Palette::StoneDark);
    }
    // The lit and shaded edges come last because they have to cover the joints, such as the one
    // that even courses put at column x.
    fill_rect(castle, x, y, 2, height, Palette::StoneLight);
    fill_rect(castle, x + width - 2, y, 2, height, Palette::StoneDark);
}

void draw_battlements(Image& castle, int x, int y, int width)
{
    // Merlons are five pixels wide with gaps of two. For the keep (x 48, width 33) they start at
    // 48, 55, 62, 69 and 76.
    for (int merlon = x; merlon + 4 <= x + width; merlon += 7)
        draw_wall(castle, merlon, y, 5, 6);
}

void draw_roof(Image& castle, int centreX, int top, int halfWidth, int height)
{
    for (int row = 0; row < height; ++row) {
        // Multiplying before dividing keeps the slope even in whole numbers. With halfWidth 15 and
        // height 24, row 0 gives 0 and paints nothing, row 1 gives 1 and the last row reaches the
        // full 15.
        const int half = halfWidth * (row + 1) / height;
        fill_rect(castle, centreX - half, top + row, half * 2, 1, Palette::RedDark);
        fill_rect(castle, centreX - half, top + row, half, 1, Palette::Red);
        if (row % 5 == 4)
            fill_rect(castle, centreX - half, top + row, half * 2, 1, Palette::Brick);
    }
}

void draw_window(Image& castle, int x, int y, int width, int height)
{
    // The frame starts one row above the opening but ends level with it, so there is no sill.
    fill_rect(castle, x - 1, y - 1, width + 2, height + 1, Palette::StoneLight);
    fill_rect(castle, x, y, width, height, Palette::Night);
    fill_rect(castle, x, y + height / 2, width, height - height / 2, Palette::WindowGlow);
}

void draw_flag(Image& castle, int poleX, int top)
{
    fill_rect(castle, poleX, top, 2, 16, Palette::StoneLight);
    fill_rect(castle, poleX - 1, top - 1, 4, 2, Palette::Gold);
    for (int column = 0; column < 18; ++column) {
        // The cloth drops by one pixel in every second group of four columns, which makes it
        // ripple. Its height shrinks from 8 to 6 towards the free end, and the dark pixel below
        // follows both values to stay on the lowest row.
        const int sag = (column / 4) % 2;
        fill_rect(castle, poleX + 2 + column, top + 1 + sag, 1, 8 - column / 6, Palette::Red);
        set_pixel(castle, poleX + 2 + column, top + 8 + sag - column / 6, Palette::RedDark);
    }
    fill_rect(castle, poleX + 7, top + 3, 4, 3, Palette::Gold);
}

void draw_gate(Image& castle, int centreX, int bottom)
{
    fill_rect(castle, centreX - 12, bottom - 26, 24, 26, Palette::StoneLight);
    fill_ellipse(castle, centreX, bottom - 26, 12, 10, Palette::StoneLight);
    fill_rect(castle, centreX - 10, bottom - 26, 20, 26, Palette::Leather);
    fill_ellipse(castle, centreX, bottom - 26, 10, 8, Palette::Leather);
    for (int plank = centreX - 10; plank < centreX + 10; plank += 5)
        fill_rect(castle, plank, bottom - 32, 1, 32, Palette::LeatherDark);
    for (int band : {bottom - 24, bottom - 10})
        fill_rect(castle, centreX - 10, band, 20, 2, Palette::StoneDark);
    fill_rect(castle, centreX + 5, bottom - 17, 2, 2, Palette::Gold);
}

}

// The goal: a grey stone castle with two round-roofed towers, a keep with a
// red flag and a wooden gate; 128 x 128, shown twice as large.
Image castle_sprite()
{
    Image castle = make_image(128, 128, Transparent);

    // Central keep with its tower and flag.
    draw_flag(castle, 63, 3);
    draw_battlements(castle, 48, 18, 33);
    draw_wall(castle, 48, 24, 32, 40);
    draw_window(castle, 60, 32, 8, 12);

    // The curtain wall between the towers.
    draw_battlements(castle, 26, 54, 77);
    draw_wall(castle, 26, 60, 76, 67);
    draw_window(castle, 40, 72, 6, 10);
    draw_window(castle, 82, 72, 6, 10);
    draw_gate(castle, 64, 127);

    for (int towerX : {4, 98}) {
        // The roof is 30 pixels wide over a 26 pixel tower, so it overhangs by two on each side,
        // and its 24 rows end at row 39, just above the wall.
        draw_roof(castle, towerX + 13, 16, 15, 24);
        draw_wall(castle, towerX, 40, 26, 87);
        draw_window(castle, towerX + 10, 52, 6, 12);
        draw_window(castle, towerX + 10, 84, 6, 12);
    }

    return finished_sprite(castle, 2);
}
