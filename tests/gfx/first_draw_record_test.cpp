// The first record a process draws is the whole frame: the window holds
// nothing of the game's yet. A program of its own, since any record drawn
// before in the same process would make this one the second.

#include "gfx/draw_record.h"
#include "gfx/sprites.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

namespace {

TEST(FirstDrawRecord, IsTheWholeFrame)
{
    open_test_window();
    Texture sprite = load_test_texture(distinct_rgb_picture(40, 30), false);
    // Whatever the window held before: here, the sprite over all of it.
    begin_test_frame();
    draw_sprite(sprite, 0, 0, 25.6f, 25.6f, 0);
    ASSERT_GT(read_pixel(600, 500).r, 0);

    open_draw_record();
    draw_sprite(sprite, 100, 100, 1, 1, 0);
    FrameDamage changes = noted_changes();
    EXPECT_TRUE(changes.whole);
    draw_noted_calls(changes);
    const Pixel outside = read_pixel(600, 500);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0) << "the frame beside the one sprite is cleared";
    EXPECT_GT(read_pixel(110, 110).r, 0);
}

}
