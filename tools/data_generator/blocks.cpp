#include "tools/data_generator/designs.h"

#include "tools/data_generator/palette.h"

#include <random>

namespace {

constexpr int BlockDesignSize = 32;   // shown twice as large: one 64-pixel cell

}

// Warm red bricks in four courses, each brick lit on top and shaded below,
// in pale mortar. The courses and the stagger repeat every 32 pixels both
// ways and the block has no edge of its own, so that walls join without seams.
Image brick_block()
{
    constexpr int CourseHeight = 8, BrickWidth = 16;
    Image block = make_image(BlockDesignSize, BlockDesignSize, Palette::Mortar);
    std::mt19937 random(5);
    for (int course = 0; course < BlockDesignSize / CourseHeight; ++course) {
        const int top = course * CourseHeight;
        for (int left = -(course % 2) * BrickWidth / 2; left < BlockDesignSize; left += BrickWidth) {
            fill_rect(block, left + 1, top + 1, BrickWidth - 1, CourseHeight - 1, Palette::Brick);
            fill_rect(block, left + 1, top + 1, BrickWidth - 1, 1, Palette::BrickLight);
            fill_rect(block, left + 1, top + CourseHeight - 1, BrickWidth - 1, 1, Palette::BrickDark);
            fill_rect(block, left + BrickWidth - 1, top + 1, 1, CourseHeight - 1, Palette::BrickDark);
            for (int speck = 0; speck < 3; ++speck)
                set_pixel(block, left + 2 + random() % (BrickWidth - 4), top + 2 + random() % (CourseHeight - 4),
                          Palette::BrickDark);
        }
        fill_rect(block, 0, top + CourseHeight - 1, BlockDesignSize, 1, Palette::MortarShade);
    }
    return scaled_up(block, 2);
}

// A cool steel plate: a raised bevel, a seam across the middle and a rivet
// in each corner.
Image stone_block()
{
    Image block = make_image(BlockDesignSize, BlockDesignSize, Palette::Stone);
    fill_rect(block, 2, 2, 28, 28, Palette::StoneLight);
    fill_rect(block, 3, 3, 26, 26, Palette::Stone);
    for (int stripe = 5; stripe < 28; stripe += 6)
        fill_rect(block, 4, stripe, 24, 1, Palette::StoneLight);
    fill_rect(block, 3, 15, 26, 2, Palette::StoneDark);
    fill_rect(block, 3, 17, 26, 1, Palette::Steel);
    for (int x : {5, 25})
        for (int y : {5, 25}) {
            fill_rect(block, x - 1, y - 1, 3, 3, Palette::StoneDark);
            fill_rect(block, x - 1, y - 1, 2, 2, Palette::Steel);
        }
    fill_rect(block, 0, 0, 32, 2, Palette::Steel);
    fill_rect(block, 0, 0, 2, 32, Palette::Steel);
    fill_rect(block, 0, 30, 32, 2, Palette::StoneDark);
    fill_rect(block, 30, 0, 2, 32, Palette::StoneDark);
    return scaled_up(block, 2);
}
