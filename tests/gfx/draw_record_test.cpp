/*
 * Checks the record that notes a frame's draw calls, compares them with those of the last frame
 * drawn, and draws either everything or only the damaged areas. A test opens a record, makes its
 * draw calls, may ask noted_changes for the damage, and ends with draw_noted_calls or
 * drop_draw_record. Drawing makes the noted calls the basis for the next comparison; dropping
 * keeps the earlier basis. Partial drawing is judged by its pixels, which must equal those of the
 * same scene drawn whole on a fresh frame.
 */
#include "gfx/draw_record.h"
#include "gfx/sprites.h"
#include "gfx/text.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* const FontPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

class DrawRecord : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        open_test_window();
        load_font(FontTable[GameFont], FontPath, 60);
        // Both textures hold the same pixels, so a change from one to the other can only be
        // noticed by which texture a call names.
        sprite = new Texture(load_test_texture(distinct_rgb_picture(40, 30), true));
        other = new Texture(load_test_texture(distinct_rgb_picture(40, 30), true));
    }
    static void TearDownTestSuite()
    {
        delete sprite;
        delete other;
    }
    void SetUp() override { begin_test_frame(); }

    static Texture* sprite;
    static Texture* other;
};

Texture* DrawRecord::sprite = nullptr;
Texture* DrawRecord::other = nullptr;

const GlyphFont& font()
{
    return FontTable[GameFont];
}

// Sprites of both kinds and coloured texts between them, as a screen draws.
void draw_scene(const Texture& picture, const std::string& line, float textX, float red)
{
    // The colour belongs to the text that follows, and changes between texts, so a noted text has
    // to keep the colour that was current when it was noted.
    glColor3f(red, 1, 0);
    draw_text(font(), textX, 400, line, 0.5f);
    draw_sprite(picture, 100, 100, 3, 3, 0);
    glColor3f(0, 0.5f, 1);
    draw_sprite_mirrored(picture, 300, 100, 2, 2);
    draw_text(font(), 100, 600, "Pieces=3", 1);
    glColor3f(1, 1, 1);
}

void note_scene(const Texture& picture, const std::string& line, float textX, float red)
{
    // The record is still open on return. The caller must draw or drop it before drawing directly
    // again.
    open_draw_record();
    draw_scene(picture, line, textX, red);
}

TEST_F(DrawRecord, NotedCallsReachTheFrameOnlyWhenDrawnAndThenAsDrawnAtOnce)
{
    draw_scene(*sprite, "Vies=4", 100, 1);
    // These pixels, drawn without a record, are what the noted calls must reproduce.
    std::vector<uint8_t> direct = read_frame_rgb();

    begin_test_frame();
    note_scene(*sprite, "Vies=4", 100, 1);
    std::vector<uint8_t> noted = read_frame_rgb();
    EXPECT_EQ(std::count(noted.begin(), noted.end(), 0), std::ptrdiff_t(noted.size())) << "noting drew";
    // What the screen sets after its drawing does not reach the noted calls.
    glColor3f(1, 0, 1);
    draw_noted_calls(WholeFrame);
    EXPECT_TRUE(read_frame_rgb() == direct);
    // Nor do the texts' colours stay behind for what the screen draws next.
    GLfloat colour[4] = {};
    // The current colour must still be the one set just before the noted calls were drawn, not
    // that of the last text.
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 1);
    EXPECT_EQ(colour[1], 0);
    EXPECT_EQ(colour[2], 1);
}

TEST_F(DrawRecord, TheSameCallsAreUnchangedAndAnyDifferenceIsAChange)
{
    // A different scene is drawn first, so the next one is sure to be compared with a known last
    // frame.
    note_scene(*other, "Vies=0", 10, 0);
    draw_noted_calls(WholeFrame);
    note_scene(*sprite, "Vies=4", 100, 1);
    EXPECT_FALSE(no_damage(noted_changes()));
    draw_noted_calls(WholeFrame);
    note_scene(*sprite, "Vies=4", 100, 1);
    EXPECT_TRUE(no_damage(noted_changes()));
    drop_draw_record();

    struct ChangeCase {
        const char* what;
        std::function<void()> draw;
    };
    const ChangeCase changes[] = {
        {"a text's bytes", [] { note_scene(*sprite, "Vies=3", 100, 1); }},
        {"a text's place", [] { note_scene(*sprite, "Vies=4", 101, 1); }},
        {"a text's colour", [] { note_scene(*sprite, "Vies=4", 100, 0.5f); }},
        {"a sprite's picture", [] { note_scene(*other, "Vies=4", 100, 1); }},
        {"one call more", [] { note_scene(*sprite, "Vies=4", 100, 1); draw_sprite(*sprite, 0, 0, 1, 1, 0); }},
        {"a call less", [] { open_draw_record(); draw_text(font(), 100, 400, "Vies=4", 0.5f); }},
        {"a sprite mirrored", [] {
             open_draw_record();
             glColor3f(1, 1, 0);
             draw_text(font(), 100, 400, "Vies=4", 0.5f);
             draw_sprite_mirrored(*sprite, 100, 100, 3, 3);
         }},
    };
    for (const ChangeCase& change : changes) {
        change.draw();
        EXPECT_FALSE(no_damage(noted_changes())) << change.what;
        // Dropping instead of drawing keeps every row compared with the same drawn scene.
        drop_draw_record();
    }
    // Dropped records leave the last drawn one as it was.
    note_scene(*sprite, "Vies=4", 100, 1);
    EXPECT_TRUE(no_damage(noted_changes()));
    drop_draw_record();
}

// Where each sprite of a frame goes: a few that move, turn and overlap.
struct SpritePlaces {
    float movingX, movingY; // drawn three times its size, under the others
    float turnedX, angle;   // drawn twice its size, turned about its centre
    float mirroredX;        // drawn twice its size, mirrored
};

// The small sprite comes last: a frame may end without it, as when an actor leaves play.
void note_moving_scene(const Texture& picture, const SpritePlaces& places, bool withSmallSprite = true)
{
    // Positions are lower left corners and the test picture is 40 by 30. The turned sprite at 400
    // thus covers 400 to 480 by 300 to 360 before turning, and the small one 900 to 940 by 40 to
    // 70.
    open_draw_record();
    glColor3f(1, 1, 0);
    draw_text(font(), 100, 600, "Pieces=3", 1);
    draw_sprite(picture, places.movingX, places.movingY, 3, 3, 0);
    draw_sprite(picture, places.turnedX, 300, 2, 2, places.angle);
    draw_sprite_mirrored(picture, places.mirroredX, 320, 2, 2);
    if (withSmallSprite)
        draw_sprite(picture, 900, 40, 1, 1, 0);
}

bool inside(const FrameDamage& damage, int x, int y)
{
    // Right and top are exclusive. When no listed area holds the point, it still counts as inside
    // if the whole frame is damaged.
    for (int index = 0; index < damage.count; ++index) {
        const PixelArea& area = damage.areas[index];
        if (x >= area.left && x < area.right && y >= area.bottom && y < area.top)
            return true;
    }
    return damage.whole;
}

TEST_F(DrawRecord, ChangesCoverWhereADifferingCallWasAndIsAndNothingElse)
{
    note_moving_scene(*sprite, {100, 100, 400, 0, 600});
    draw_noted_calls(WholeFrame);

    note_moving_scene(*sprite, {130.5f, 90, 400, 0, 600});
    FrameDamage moved = noted_changes();
    drop_draw_record();
    EXPECT_FALSE(moved.whole);
    ASSERT_EQ(moved.count, 1);
    // The sprite covered 100..220 by 100..190 and now 130.5..250.5 by 90..180.
    EXPECT_EQ(moved.areas[0].left, 99);
    EXPECT_EQ(moved.areas[0].bottom, 89);
    EXPECT_EQ(moved.areas[0].right, 252);
    EXPECT_EQ(moved.areas[0].top, 191);

    // Turned, a 80 x 60 sprite stays within 50 pixels of its centre (440, 330).
    note_moving_scene(*sprite, {100, 100, 400, 30, 650});
    FrameDamage turnedAndMirrored = noted_changes();
    drop_draw_record();
    EXPECT_FALSE(turnedAndMirrored.whole);
    // Fifty pixels either way of the centre give 390 to 490 by 280 to 380, and these two points
    // lie just within opposite corners.
    EXPECT_TRUE(inside(turnedAndMirrored, 391, 281));
    EXPECT_TRUE(inside(turnedAndMirrored, 489, 379));
    EXPECT_TRUE(inside(turnedAndMirrored, 600, 320)) << "where the mirrored sprite was";
    // At 650 the mirrored sprite reaches 730 by 380, so this is its last pixel.
    EXPECT_TRUE(inside(turnedAndMirrored, 729, 379)) << "where it is";
    EXPECT_FALSE(inside(turnedAndMirrored, 150, 150)) << "the sprite that stayed";
    EXPECT_FALSE(inside(turnedAndMirrored, 905, 45)) << "the sprite that stayed";
    EXPECT_FALSE(inside(turnedAndMirrored, 200, 620)) << "the text that stayed";

    open_draw_record();
    glColor3f(1, 1, 0);
    draw_text(font(), 100, 600, "Pieces=4", 1);
    EXPECT_TRUE(noted_changes().whole) << "a text's change is the whole frame";
    drop_draw_record();

    note_moving_scene(*sprite, {100, 100, 400, 0, 600});
    draw_sprite(*sprite, 0, 0, 1, 1, 0);
    FrameDamage oneMore = noted_changes();
    drop_draw_record();
    ASSERT_EQ(oneMore.count, 1);
    // The added sprite is 40 wide and starts at 0; the extra pixel is the margin around an area.
    EXPECT_EQ(oneMore.areas[0].right, 41) << "only the call added";
}

// Blocks that enter and leave the view before the texts, an actor after them.
void note_scene_with_blocks(const Texture& picture, int blocks, float actorX, const char* coins = "Pieces=3")
{
    open_draw_record();
    // Blocks stand at 60, 160, 260 and so on, each 40 wide. Each one added or taken away shifts
    // the place of both texts in the list of calls, so comparing calls by position alone would
    // take the texts for changed.
    for (int block = 0; block < blocks; ++block)
        draw_sprite(picture, 60 + 100 * float(block), 200, 1, 1, 0);
    glColor3f(1, 1, 0);
    draw_text(font(), 100, 600, "Vies=4", 1);
    draw_text(font(), 500, 600, coins, 1);
    draw_sprite_mirrored(picture, actorX, 230, 2, 2);
}

TEST_F(DrawRecord, TextsAfterSpritesThatComeAndGoAreNoChange)
{
    note_scene_with_blocks(*sprite, 3, 400);
    draw_noted_calls(WholeFrame);

    struct TextCase {
        const char* what;
        int blocks;
        float actorX;
    };
    const TextCase cases[] = {
        {"a block less, the actor moved", 2, 430},
        {"a block more, the actor moved", 4, 370},
        {"a block less, the actor where it was", 2, 400},
    };
    // Each row is compared with the frame drawn for the row before it, so the number of blocks
    // goes 3, 2, 4, 2 and the third block comes or goes every time.
    for (const TextCase& change : cases) {
        note_scene_with_blocks(*sprite, change.blocks, change.actorX);
        FrameDamage changes = noted_changes();
        EXPECT_FALSE(changes.whole) << change.what;
        EXPECT_FALSE(inside(changes, 150, 620)) << change.what << ": the text that stayed";
        EXPECT_FALSE(inside(changes, 65, 205)) << change.what << ": the block that stayed";
        EXPECT_TRUE(inside(changes, 265, 205)) << change.what << ": where the third block is or was";
        // Only the damage is drawn, over the pixels the last frame left in the window, so the
        // window must not be cleared before this.
        draw_noted_calls(changes);
        std::vector<uint8_t> changedOnly = read_frame_rgb();

        begin_test_frame();
        note_scene_with_blocks(*sprite, change.blocks, change.actorX);
        draw_noted_calls(WholeFrame);
        EXPECT_TRUE(read_frame_rgb() == changedOnly) << change.what;
    }

    note_scene_with_blocks(*sprite, 3, 400, "Pieces=4");
    EXPECT_TRUE(noted_changes().whole) << "a text's change is the whole frame";
    drop_draw_record();
    open_draw_record();
    draw_sprite(*sprite, 60, 200, 1, 1, 0);
    glColor3f(1, 1, 0);
    draw_text(font(), 100, 600, "Vies=4", 1);
    EXPECT_TRUE(noted_changes().whole) << "a text less is the whole frame";
    drop_draw_record();
}

TEST_F(DrawRecord, ASpriteOfNoTextureOfItsOwnChangesWithTheCallsBeforeIt)
{
    // With no texture of its own, this sprite shows whichever one an earlier call left bound.
    Texture unnamed{NoTexture, 10, 10, false};
    auto note_frame = [&](const Texture& first) {
        open_draw_record();
        draw_sprite(first, 100, 100, 1, 1, 0);
        draw_sprite(unnamed, 700, 500, 1, 1, 0);
    };
    note_frame(*sprite);
    draw_noted_calls(WholeFrame);
    note_frame(*other);
    // The sprite's own call is the same in both frames. It must still count as damaged, because
    // the call before it now binds another texture.
    EXPECT_TRUE(inside(noted_changes(), 705, 505)) << "it shows what the changed call bound";
    drop_draw_record();
    note_frame(*sprite);
    EXPECT_TRUE(no_damage(noted_changes()));
    drop_draw_record();
}

TEST_F(DrawRecord, ASpriteOfNoTextureOfItsOwnShowsTheTextureOfACallOutsideItsArea)
{
    Texture unnamed{NoTexture, 10, 10, false};
    auto note_frame = [&](float unnamedX) {
        open_draw_record();
        draw_sprite(*sprite, 100, 100, 1, 1, 0);
        draw_sprite(unnamed, unnamedX, 500, 2, 2, 0);
    };
    note_frame(700);
    draw_noted_calls(WholeFrame);
    note_frame(730);
    FrameDamage changes = noted_changes();
    // This makes sure the test covers the case it is for: the sprite that binds the needed texture
    // lies outside the damage, so its drawing could be skipped, yet its binding must still take
    // effect.
    ASSERT_FALSE(inside(changes, 110, 110)) << "the first sprite lies outside the changed area";
    // Another binding left from before, as a text's glyphs would leave one.
    glBindTexture(GL_TEXTURE_2D, 0);
    draw_noted_calls(changes);
    std::vector<uint8_t> changedOnly = read_frame_rgb();

    begin_test_frame();
    note_frame(730);
    draw_noted_calls(WholeFrame);
    EXPECT_TRUE(read_frame_rgb() == changedOnly);
}

TEST_F(DrawRecord, DrawingOnlyTheChangesOverTheLastFrameGivesTheWholeFramesPixels)
{
    // The moving sprite is 120 by 90. At -60, 700 it is cut by the left and top edges, and at 880,
    // 10 it lies beneath the small sprite, which then has to be drawn again on top of it.
    const SpritePlaces steps[] = {
        {100, 100, 400, 0, 600},
        {103.25f, 97.5f, 400, 0, 600},  // moved by fractions
        {180, 280, 400, 0, 640},        // now under the turned sprite, mirrored one moved
        {180, 280, 404, 45, 640},       // turned
        {-60, 700, 404, 45, 1000},      // partly off the frame
        {2917, 120, 404, 90, 1000},     // wholly off it
        {880, 10, 404, 90, 1000},       // back, over the small sprite
    };
    note_moving_scene(*sprite, steps[0]);
    draw_noted_calls(WholeFrame);
    // The first step repeats the frame already drawn, so it also covers a frame without any
    // change. Each pass ends with the whole scene in the window, which is the base for the next
    // step's partial drawing.
    for (const SpritePlaces& places : steps) {
        note_moving_scene(*sprite, places);
        FrameDamage changes = noted_changes();
        EXPECT_FALSE(changes.whole);
        draw_noted_calls(changes);
        std::vector<uint8_t> changedOnly = read_frame_rgb();

        begin_test_frame();
        note_moving_scene(*sprite, places);
        draw_noted_calls(WholeFrame);
        EXPECT_TRUE(read_frame_rgb() == changedOnly) << "sprite at " << places.movingX << ", " << places.movingY;
    }
}

TEST_F(DrawRecord, ACallDroppedAtTheEndIsClearedWhereItWas)
{
    const SpritePlaces places{100, 100, 400, 0, 600};
    note_moving_scene(*sprite, places);
    draw_noted_calls(WholeFrame);
    // The sprite must be visible first, or its removal would prove nothing.
    ASSERT_GT(read_pixel(905, 45).r, 0);

    // The new list is shorter than the last one. A comparison that stopped at the end of the new
    // calls would miss the sprite that is gone.
    note_moving_scene(*sprite, places, false);
    FrameDamage changes = noted_changes();
    EXPECT_FALSE(changes.whole);
    EXPECT_TRUE(inside(changes, 905, 45)) << "where the dropped sprite was";
    EXPECT_FALSE(inside(changes, 150, 150)) << "the sprites that stayed";
    draw_noted_calls(changes);
    std::vector<uint8_t> changedOnly = read_frame_rgb();

    begin_test_frame();
    note_moving_scene(*sprite, places, false);
    draw_noted_calls(WholeFrame);
    EXPECT_TRUE(read_frame_rgb() == changedOnly) << "the dropped sprite stays as a ghost";
}

// The picture, its left half black: drawn as a transparent sprite, that half is see-through.
TestPicture half_black_picture()
{
    TestPicture picture = distinct_rgb_picture(64, 48);
    // Columns 0 to 31 of 64 become black. Only three channels are written, so a fourth, where
    // there is one, keeps its value.
    for (int32_t row = 0; row < picture.height; ++row)
        for (int32_t column = 0; column < picture.width / 2; ++column)
            std::fill_n(picture.pixels.begin() + (row * picture.width + column) * picture.channels, 3, 0);
    return picture;
}

// A frame is drawn without clearing it first only when its first call is an
// opaque, upright sprite over every pixel; otherwise what the window held
// before must not show through.
TEST_F(DrawRecord, AFrameIsClearedUnlessItsFirstSpritePaintsEveryPixelOpaque)
{
    // At 16 times its size a 64 by 48 picture covers exactly 1024 by 768, so moving it by one
    // pixel leaves a column or row bare. The corner pixel checked below lies in that gap, and in
    // the see-through half of the other picture.
    Texture opaque = load_test_texture(distinct_rgb_picture(64, 48), false);
    Texture seeThrough = load_test_texture(half_black_picture(), true);
    ASSERT_TRUE(seeThrough.transparent);
    struct FirstCall {
        const char* what;
        std::function<void()> draw;
        bool cleared;
    };
    const FirstCall cases[] = {
        {"opaque over the whole frame", [&] { draw_sprite(opaque, 0, 0, 16, 16, 0); }, false},
        {"a column short of the left edge", [&] { draw_sprite(opaque, 1, 0, 16, 16, 0); }, true},
        {"a row short of the bottom edge", [&] { draw_sprite(opaque, 0, 1, 16, 16, 0); }, true},
        {"see-through over the whole frame", [&] { draw_sprite(seeThrough, 0, 0, 16, 16, 0); }, true},
    };
    for (const FirstCall& first : cases) {
        // What the window held: the other picture over the whole frame.
        begin_test_frame();
        // The 40 by 30 picture at 25.6 times its size also fills 1024 by 768.
        draw_sprite(*other, 0, 0, 25.6f, 25.6f, 0);
        const Pixel before = read_pixel(0, 0);
        ASSERT_GT(before.r + before.g + before.b, 0);
        open_draw_record();
        first.draw();
        draw_noted_calls(WholeFrame);
        // Alpha is taken from the pixel itself, so the comparison depends on the colours alone.
        const Pixel black{0, 0, 0, read_pixel(0, 0).a};
        EXPECT_EQ(read_pixel(0, 0) == black, first.cleared) << first.what;
    }
    glDeleteTextures(1, &opaque.name);
    glDeleteTextures(1, &seeThrough.name);
}

TEST_F(DrawRecord, WithoutARecordEveryCallDrawsAtOnce)
{
    open_draw_record();
    drop_draw_record();
    draw_sprite(*sprite, 100, 100, 3, 3, 0);
    // The sprite covers 100 to 220 by 100 to 190, so this point lies well within it.
    EXPECT_GT(read_pixel(150, 130).r, 0);
}

}
