#include "gfx/draw_record.h"
#include "gfx/sprites.h"
#include "gfx/text.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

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
    open_draw_record();
    draw_scene(picture, line, textX, red);
}

TEST_F(DrawRecord, NotedCallsReachTheFrameOnlyWhenDrawnAndThenAsDrawnAtOnce)
{
    draw_scene(*sprite, "Vies=4", 100, 1);
    std::vector<uint8_t> direct = read_frame_rgb();

    begin_test_frame();
    note_scene(*sprite, "Vies=4", 100, 1);
    std::vector<uint8_t> noted = read_frame_rgb();
    EXPECT_EQ(std::count(noted.begin(), noted.end(), 0), std::ptrdiff_t(noted.size())) << "noting drew";
    // What the screen sets after its drawing does not reach the noted calls.
    glColor3f(1, 0, 1);
    draw_noted_calls();
    EXPECT_TRUE(read_frame_rgb() == direct);
    // Nor do the texts' colours stay behind for what the screen draws next.
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 1);
    EXPECT_EQ(colour[1], 0);
    EXPECT_EQ(colour[2], 1);
}

TEST_F(DrawRecord, TheSameCallsAreUnchangedAndAnyDifferenceIsAChange)
{
    note_scene(*other, "Vies=0", 10, 0);
    draw_noted_calls();
    note_scene(*sprite, "Vies=4", 100, 1);
    EXPECT_FALSE(draw_record_unchanged());
    draw_noted_calls();
    note_scene(*sprite, "Vies=4", 100, 1);
    EXPECT_TRUE(draw_record_unchanged());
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
        EXPECT_FALSE(draw_record_unchanged()) << change.what;
        drop_draw_record();
    }
    // Dropped records leave the last drawn one as it was.
    note_scene(*sprite, "Vies=4", 100, 1);
    EXPECT_TRUE(draw_record_unchanged());
    drop_draw_record();
}

TEST_F(DrawRecord, WithoutARecordEveryCallDrawsAtOnce)
{
    open_draw_record();
    drop_draw_record();
    draw_sprite(*sprite, 100, 100, 3, 3, 0);
    EXPECT_GT(read_pixel(150, 130).r, 0);
}

}
