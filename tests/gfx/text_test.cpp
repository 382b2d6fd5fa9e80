/*
 * Checks the width, placement and GL side effects of drawn text by reading pixels and GL state
 * back. The suite opens the window once, then loads the real font into FontTable and builds the
 * square test font, because both need a GL context; SetUp begins a new frame before each test.
 * Exact positions are measured with the square font, while the real font serves where byte
 * advances, glyph shapes or glyph textures matter. The tests that change the viewport, lighting or
 * projection stack put them back for those that follow.
 */
#include "gfx/sprites.h"
#include "gfx/text.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

namespace {

const char* const FontPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr float SquareAdvance = 150;

// A font whose only glyph, 'A', is a 2 x 2 white square at the pen followed
// by an advance of 150: positions can be read off single pixels.
GlyphFont square_font()
{
    GlyphFont font;
    font.loaded = 1;
    font.size = 60;
    font.listBase = glGenLists(256);
    font.advance[uint8_t('A')] = SquareAdvance;
    const uint8_t white[4] = {255, 255, 255, 255};
    // The texture has to be uploaded before the list is opened: between glNewList and glEndList
    // the upload would be recorded instead of carried out.
    GLuint texture = make_test_texture(GL_RGBA, 1, 1, white);
    glNewList(font.listBase + 'A', GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(1, 0);
    glVertex2f(2, 0);
    glTexCoord2f(1, 1);
    glVertex2f(2, 2);
    glTexCoord2f(0, 1);
    glVertex2f(0, 2);
    glEnd();
    // Recorded in the list, so that running it for one letter moves the pen for the next. It has
    // to equal advance['A'], which text_width adds up, or centred text would be off.
    glTranslatef(SquareAdvance, 0, 0);
    glEndList();
    return font;
}

// Only red is looked at, so whatever is tested with this needs some red in its colour.
bool lit(int x, int y)
{
    return read_pixel(x, y).r > 0;
}

// Lit at (x, y) and dark on its four sides: a one-pixel square landed exactly there.
void expect_single_pixel_at(int x, int y)
{
    // The square font gives one pixel only at scale 0.5, which shrinks its 2 x 2 square to 1 x 1.
    EXPECT_TRUE(lit(x, y)) << x << ", " << y;
    EXPECT_FALSE(lit(x - 1, y)) << x << ", " << y;
    EXPECT_FALSE(lit(x + 1, y)) << x << ", " << y;
    EXPECT_FALSE(lit(x, y - 1)) << x << ", " << y;
    EXPECT_FALSE(lit(x, y + 1)) << x << ", " << y;
}

bool frame_is_black()
{
    std::vector<uint8_t> frame = read_frame_rgb();
    return std::count(frame.begin(), frame.end(), 0) == std::ptrdiff_t(frame.size());
}

class Text : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        open_test_window();
        load_font(FontTable[GameFont], FontPath, 60);
        square = new GlyphFont(square_font());
    }
    static void TearDownTestSuite()
    {
        delete square;
        square = nullptr;
    }
    void SetUp() override { begin_test_frame(); }

    static const GlyphFont& font() { return FontTable[GameFont]; }
    static GlyphFont* square;
};

GlyphFont* Text::square = nullptr;

TEST_F(Text, WidthAddsTheAdvancesOfTheUnsignedBytes)
{
    EXPECT_EQ(text_width(font(), "", 1), 0);
    EXPECT_FLOAT_EQ(text_width(font(), "AB", 0.5f), 0.5f * (font().advance['A'] + font().advance['B']));
    // Byte 0xE9 is -23 as a signed char, so indexing with a plain char could read before the start
    // of the table.
    EXPECT_FLOAT_EQ(text_width(font(), "\xE9t\xE9", 2), 2 * (2 * font().advance[0xE9] + font().advance['t']));
    EXPECT_EQ(text_width(font(), "\n\x01\xFF", 1), 0);
    EXPECT_FLOAT_EQ(text_width(*square, "AA", 0.5f), 150);
}

TEST_F(Text, CentringShiftsByHalfTheWidthAndHalfTheNominalSize)
{
    // Full red is what lit needs; green at 0.5 comes to 127.5 of 255, hence the tolerance of 1
    // below.
    glColor3f(1, 0.5f, 0);
    // Advances of 300 at scale 0.5 centred on (512, 400): drawn from (437, 385).
    draw_text_centred(*square, 512, 400, "AA", 0.5f);
    expect_single_pixel_at(437, 385);
    // One scaled advance further on: 437 + 150 * 0.5 = 512.
    expect_single_pixel_at(512, 385);
    Pixel pixel = read_pixel(437, 385);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_NEAR(pixel.g, 128, 1);
    EXPECT_EQ(pixel.b, 0);
}

TEST_F(Text, EmptyTextDrawsNothing)
{
    draw_text(font(), 100, 100, "", 1);
    draw_text_centred(font(), 512, 384, "", 1);
    EXPECT_TRUE(frame_is_black());
}

TEST_F(Text, ALineFeedDrawsNothingAndStartsNoLine)
{
    draw_text(font(), 100, 300, "A\nB", 1);
    std::vector<uint8_t> withLineFeed = read_frame_rgb();
    begin_test_frame();
    draw_text(font(), 100, 300, "AB", 1);
    EXPECT_EQ(read_frame_rgb(), withLineFeed);
    // Two black frames would compare equal as well, so this makes sure that the letters were drawn
    // at all.
    EXPECT_FALSE(frame_is_black());
}

TEST_F(Text, PositionIsInViewportPixels)
{
    // The game's projection spans 1024 x 768 but the viewport is 800 x 600.
    glViewport(0, 0, 800, 600);
    // Under the game's projection, x = 700 would land at 700 * 800 / 1024, about pixel 547; the
    // text has to come out at 700 all the same.
    draw_text(*square, 700, 500, "A", 0.5f);
    glViewport(0, 0, 1024, 768);
    expect_single_pixel_at(700, 500);
}

TEST_F(Text, PositionAppliesOutsideTheCallersModelView)
{
    glTranslatef(100, 50, 0);
    draw_text(*square, 10, 10, "AA", 0.5f);
    // The caller's shift counts in full, 100 + 10 and 50 + 10. If the text scale of 0.5 also
    // shrank it, the square would land at (60, 35).
    expect_single_pixel_at(110, 60);
    expect_single_pixel_at(185, 60);
}

// The matrices, stack depths and colour that drawing text must give back.
struct RestoredState {
    GLfloat projection[16], modelView[16], colour[4];
    GLint projectionDepth = 0, modelViewDepth = 0;
};

RestoredState read_restored_state()
{
    RestoredState state;
    glGetFloatv(GL_PROJECTION_MATRIX, state.projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, state.modelView);
    glGetFloatv(GL_CURRENT_COLOR, state.colour);
    // The depths are read too, because a push without its pop can leave the top matrix looking
    // right.
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &state.projectionDepth);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &state.modelViewDepth);
    return state;
}

TEST_F(Text, LeavesTheDocumentedStateAndRestoresTheRest)
{
    glMatrixMode(GL_PROJECTION);
    // Pushed so that the changed projection can be popped at the end of the test.
    glPushMatrix();
    glTranslatef(0.25f, 0, 0);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(5, 6, 0);
    glListBase(77);
    glColor4f(0.2f, 0.4f, 0.6f, 0.8f);
    glEnable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    // Blending, its function and the matrix mode start out different from what is expected
    // afterwards, so a draw_text that left them alone would fail.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);
    glMatrixMode(GL_PROJECTION);

    const RestoredState before = read_restored_state();
    draw_text(font(), 10, 10, "Ab", 1);
    const RestoredState after = read_restored_state();

    for (int element = 0; element < 16; ++element) {
        EXPECT_EQ(after.projection[element], before.projection[element]) << element;
        EXPECT_EQ(after.modelView[element], before.modelView[element]) << element;
    }
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_EQ(after.colour[channel], before.colour[channel]) << channel;
    EXPECT_EQ(after.projectionDepth, before.projectionDepth);
    EXPECT_EQ(after.modelViewDepth, before.modelViewDepth);
    GLint listBase = 0;
    glGetIntegerv(GL_LIST_BASE, &listBase);
    EXPECT_EQ(listBase, 77);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));

    // Left changed: blending off, its function, the alpha test, the matrix mode, the texture.
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint source = 0, destination = 0, alphaFunction = 0, matrixMode = 0, bound = 0;
    // Starts at a value other than the expected 0, so that a query that wrote nothing would show.
    GLfloat alphaReference = -1;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &alphaFunction);
    glGetFloatv(GL_ALPHA_TEST_REF, &alphaReference);
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(alphaFunction, GL_GREATER);
    EXPECT_EQ(alphaReference, 0);
    EXPECT_EQ(matrixMode, GL_MODELVIEW);
    // The texture left bound is that of the last letter drawn, the 'b' of "Ab".
    EXPECT_EQ(GLuint(bound), font().textures['b']);

    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    // draw_text left the model-view matrix selected, so the projection has to be selected again
    // before its pop.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

TEST_F(Text, TheNextSpriteStillGetsItsOwnBlending)
{
    Texture red = load_test_texture(TestPicture{1, 1, 3, {255, 0, 0}}, false);
    // Two texels side by side: black, which is cut away, and green.
    Texture holed = load_test_texture(TestPicture{2, 1, 3, {0, 0, 0, 0, 255, 0}}, true);
    draw_sprite(red, 0, 0, 100, 100, 0);
    draw_text(font(), 10, 200, "Vies=3", 0.5f);
    draw_sprite(holed, 0, 0, 50, 50, 0);
    // The text before switched blending off, so the sprite has to switch it on again for itself.
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(read_pixel(25, 25), (Pixel{255, 0, 0, 255}));   // cut away: the red shows
    EXPECT_EQ(read_pixel(75, 25).g, 255);
    draw_text(font(), 10, 200, "Pieces=0", 0.5f);
    draw_sprite(red, 0, 0, 20, 20, 0);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

}
