/*
 * Draws small pictures of known colours with draw_sprite and draw_sprite_mirrored, then reads
 * single pixels of the frame to see where each sprite landed and how it was blended. The probes
 * sit at pixel centres of enlarged picture pixels or just inside and outside an edge, so an error
 * of one pixel shows. Colours are compared with alpha set to 0 on both sides. Two tests also tie
 * sprite_outside_frame to the drawing: what it calls outside must leave the frame unchanged.
 */
#include "gfx/sprites.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Sprites : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window must be open before the frame begins, and before a test body loads a texture.
        // This runs before each test, so open_test_window is called repeatedly.
        open_test_window();
        begin_test_frame();
    }
};

TestPicture filled_picture(int32_t width, int32_t height, uint8_t r, uint8_t g, uint8_t b)
{
    TestPicture picture{width, height, 3, {}};
    for (int32_t pixel = 0; pixel < width * height; ++pixel)
        picture.pixels.insert(picture.pixels.end(), {r, g, b});
    return picture;
}

// Takes three bytes in R, G, B order, as TestPicture stores them. Alpha is 0 to match what rgb_at
// returns.
Pixel rgb(const uint8_t* bytes)
{
    return Pixel{bytes[0], bytes[1], bytes[2], 0};
}

Pixel rgb_at(int x, int y)
{
    Pixel pixel = read_pixel(x, y);
    // The frame's alpha is not under test, so it is cleared to let whole pixels be compared with
    // the expected ones.
    pixel.a = 0;
    return pixel;
}

const Pixel Black{0, 0, 0, 0};

TEST_F(Sprites, ScaleGrowsFromTheLowerLeftCorner)
{
    Texture texture = load_test_texture(filled_picture(40, 60, 200, 100, 50), false);
    // 40 x 60 at scale 5 is 200 x 300 pixels, covering x 100..299 and y 200..499. The probes take
    // the corner pixels and their neighbours one step outside.
    draw_sprite(texture, 100, 200, 5, 5, 0);
    const Pixel lit{200, 100, 50, 0};
    struct Probe {
        int x, y;
        bool inside;
    };
    const Probe probes[] = {
        {100, 200, true}, {299, 200, true}, {100, 499, true}, {299, 499, true}, {200, 350, true},
        {99, 200, false}, {300, 200, false}, {100, 199, false}, {100, 500, false}, {299, 500, false},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(rgb_at(probe.x, probe.y), probe.inside ? lit : Black) << probe.x << ", " << probe.y;
}

TEST_F(Sprites, MirroredCoversTheSameRectangleWithTheColumnsSwapped)
{
    // 4 x 2 pixels, all different, drawn 10 times larger.
    TestPicture picture = distinct_rgb_picture(4, 2);
    Texture texture = load_test_texture(picture, false);
    draw_sprite(texture, 100, 100, 10, 10, 0);
    draw_sprite_mirrored(texture, 300, 100, 10, 10);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column) {
            // Screen y grows upwards while picture rows count down from the top: row 0 is read at
            // y 115 and row 1 at y 105, each in the middle of its 10-pixel block.
            int y = 100 + 10 * (1 - row) + 5;   // row 0 is the top
            Pixel want = rgb(picture.pixel(column, row));
            EXPECT_EQ(rgb_at(100 + 10 * column + 5, y), want) << "upright column " << column << " row " << row;
            EXPECT_EQ(rgb_at(300 + 10 * (3 - column) + 5, y), want) << "mirrored column " << column << " row " << row;
        }
    // The sprites cover x 100..139 and 300..339; these are the columns just outside each of them.
    for (int x : {99, 140, 299, 340})
        EXPECT_EQ(rgb_at(x, 110), Black) << x;
    // The extreme corners: mirrored, the lower left shows the last column of the bottom row and
    // the upper right the first column of the top row.
    EXPECT_EQ(rgb_at(300, 100), rgb(picture.pixel(3, 1)));
    EXPECT_EQ(rgb_at(339, 119), rgb(picture.pixel(0, 0)));
}

TEST_F(Sprites, AnAngleTurnsAboutTheCentre)
{
    // Left half red, right half blue, 80 x 40 on screen centred on (240, 220).
    TestPicture picture{2, 1, 3, {255, 0, 0, 0, 0, 255}};
    Texture texture = load_test_texture(picture, false);
    draw_sprite(texture, 200, 200, 40, 40, 90);
    const Pixel red{255, 0, 0, 0};
    const Pixel blue{0, 0, 255, 0};
    // A quarter turn counter-clockwise puts the right half on top: x 220..260, y 180..260.
    EXPECT_EQ(rgb_at(240, 255), blue);
    EXPECT_EQ(rgb_at(240, 185), red);
    // This point and the next lie inside the unturned rectangle, x 200..280, so black there shows
    // that the sprite really turned.
    EXPECT_EQ(rgb_at(205, 220), Black);
    EXPECT_EQ(rgb_at(275, 220), Black);
    EXPECT_EQ(rgb_at(240, 265), Black);
    // Just above the seam at y 220 where the halves meet; either colour passes, only a gap would
    // fail.
    EXPECT_FALSE(rgb_at(240, 221) == Black);
}

TEST_F(Sprites, EachPictureChoosesItsBlending)
{
    Texture opaque = load_test_texture(filled_picture(2, 2, 255, 0, 0), false);
    // Black is cut away in a transparent BMP: the red below shows through.
    TestPicture holed{2, 2, 3, {0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0}};
    Texture transparent = load_test_texture(holed, true);

    // Blending starts off, so finding it on after the transparent sprite shows that the sprite
    // switched it on. The mirrored opaque sprite later starts with it on and must switch it off.
    glDisable(GL_BLEND);
    draw_sprite(opaque, 0, 0, 50, 50, 0);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    draw_sprite(transparent, 0, 0, 50, 50, 0);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint source = 0;
    GLint destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(rgb_at(25, 75), (Pixel{255, 0, 0, 0}));   // the top-left pixel, cut away
    EXPECT_EQ(rgb_at(75, 75), (Pixel{0, 255, 0, 0}));

    draw_sprite_mirrored(opaque, 200, 0, 50, 50);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    draw_sprite_mirrored(transparent, 200, 0, 50, 50);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(rgb_at(275, 75), (Pixel{255, 0, 0, 0}));   // mirrored: the cut-away pixel is top right
    EXPECT_EQ(rgb_at(225, 75), (Pixel{0, 255, 0, 0}));
}

TEST_F(Sprites, NoTextureKeepsTheBoundOne)
{
    Texture green = load_test_texture(filled_picture(1, 1, 0, 255, 0), false);
    // A record with a size but no texture of its own: it is drawn with whatever is bound, here the
    // green one.
    Texture unnamed{NoTexture, 10, 10, false};
    glBindTexture(GL_TEXTURE_2D, green.name);
    draw_sprite(unnamed, 10, 10, 1, 1, 0);
    draw_sprite_mirrored(unnamed, 30, 10, 1, 1);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), green.name);
    EXPECT_EQ(rgb_at(15, 15), (Pixel{0, 255, 0, 0}));
    EXPECT_EQ(rgb_at(35, 15), (Pixel{0, 255, 0, 0}));
}

TEST_F(Sprites, AnUnloadedRecordShowsNothingAndTheMatrixIsKept)
{
    Texture unloaded{};
    GLfloat before[16];
    GLfloat after[16];
    // Moves the matrix off its starting value, so that a drawing function which reset it instead
    // of restoring it would be noticed.
    glTranslatef(3, 4, 0);
    glGetFloatv(GL_MODELVIEW_MATRIX, before);
    draw_sprite(unloaded, 100, 100, 5, 5, 30);
    draw_sprite_mirrored(unloaded, 100, 100, 5, 5);
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    for (int element = 0; element < 16; ++element)
        EXPECT_EQ(before[element], after[element]) << element;
    // With the shift of (3, 4), a sprite asked for at (100, 100) has its corner at (103, 104), so
    // this row of probes runs through it.
    for (int x = 95; x < 110; ++x)
        EXPECT_EQ(rgb_at(x, 104), Black) << x;
}

TEST_F(Sprites, AFullFramePictureCoversTheFrameExactly)
{
    Texture background = load_test_texture(filled_picture(1024, 768, 10, 20, 30), false);
    draw_sprite(background, 0, 0, 1, 1, 0);
    // The four corner pixels and one in the middle: a picture shifted or short by a pixel would
    // miss a corner.
    for (auto [x, y] : {std::pair{0, 0}, {1023, 0}, {0, 767}, {1023, 767}, {512, 384}})
        EXPECT_EQ(rgb_at(x, y), (Pixel{10, 20, 30, 0})) << x << ", " << y;
}

TEST_F(Sprites, ARectangleOnlyTouchingTheFrameLiesOutsideIt)
{
    // The decision needs only position, size and scale, so no texture is loaded. At x -64 the
    // right edge is exactly 0, which touches the frame without overlapping it; at -63.5 half a
    // pixel overlaps and counts as inside. With scale 5 the width is 320, so the limit moves to
    // -320.
    Texture block{NoTexture, 64, 64, false};
    EXPECT_TRUE(sprite_outside_frame(block, -64, 100, 1, 1));
    EXPECT_TRUE(sprite_outside_frame(block, 1024, 100, 1, 1));
    EXPECT_TRUE(sprite_outside_frame(block, 100, -64, 1, 1));
    EXPECT_TRUE(sprite_outside_frame(block, 100, 768, 1, 1));
    EXPECT_TRUE(sprite_outside_frame(block, -320, 100, 5, 5)) << "the scale counts";
    EXPECT_FALSE(sprite_outside_frame(block, -319, 100, 5, 5));
    EXPECT_FALSE(sprite_outside_frame(block, -63.5f, 100, 1, 1));
    EXPECT_FALSE(sprite_outside_frame(block, 1023, 767, 1, 1));
}

TEST_F(Sprites, ASpriteOutsideTheFrameColoursNoPixel)
{
    Texture block = load_test_texture(filled_picture(64, 64, 255, 255, 255), false);
    struct Place {
        float x, y, scale;
    };
    const Place outside[] = {{-64, 300, 1}, {1024, 300, 1}, {500, -64, 1}, {500, 768, 1},
                             {-64.5f, -64.5f, 1}, {-320, 300, 5}, {1024.25f, 767.75f, 1}};
    // The frame before any sprite is drawn. Comparing all of it afterwards catches a stray pixel
    // anywhere, not just near the edges.
    const std::vector<Pixel> empty = read_frame();
    for (const Place& place : outside) {
        // Asserted before drawing, so the comparison below speaks only of places the function
        // calls outside.
        ASSERT_TRUE(sprite_outside_frame(block, place.x, place.y, place.scale, place.scale)) << place.x;
        draw_sprite(block, place.x, place.y, place.scale, place.scale, 0);
        draw_sprite_mirrored(block, place.x, place.y, place.scale, place.scale);
    }
    EXPECT_TRUE(read_frame() == empty);

    // One pixel further in and the sprite shows.
    ASSERT_FALSE(sprite_outside_frame(block, -63, 300, 1, 1));
    // From x -63 the 64 columns end at x 0: the first screen column is white and the second stays
    // black.
    draw_sprite(block, -63, 300, 1, 1, 0);
    EXPECT_EQ(rgb_at(0, 300), (Pixel{255, 255, 255, 0}));
    EXPECT_EQ(rgb_at(1, 300), Black);
}

}
