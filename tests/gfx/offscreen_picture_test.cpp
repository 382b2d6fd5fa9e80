/*
 * Checks that a picture drawn through a callback into a texture holds the right texels, leaves the
 * window's OpenGL state alone, and shows the same pixels as drawing its content directly. The
 * tests hand draw_into_texture one of the argument-less drawing functions here, then read back
 * texels or window pixels. The window, font and background texture are made once and shared by the
 * suite, while a new frame begins before each test.
 */
#include "gfx/offscreen_picture.h"
#include "gfx/sprites.h"
#include "gfx/text.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/gl_test_window.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>

namespace {

const char* const FontPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// Filled in SetUpTestSuite; draw_menu_like takes no arguments, so it must find its texture here.
Texture Background;

// A background of distinct pixels with texts in two colours over it, as
// the menu's fixed part is.
void draw_menu_like()
{
    draw_sprite(Background, 0, 0, 1, 1, 0);
    glColor3f(0.9f, 0.8f, 0.5f);
    draw_text(FontTable[GameFont], 50, 600, "TARMIGO", 1.05f);
    glColor3f(1, 0.8f, 0.7f);
    draw_text(FontTable[GameFont], 100, 30, "Touches : Q Z D P", 0.6f);
}

// The lower half red, the upper half blue.
void draw_halves()
{
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 0, 0);
    glRectf(0, 0, 8, 2);
    glColor3f(0, 0, 1);
    glRectf(0, 2, 8, 4);
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
}

// Returned as an array so that two readings compare with ==, all 16 values exactly.
std::array<double, 16> matrix(GLenum which)
{
    std::array<double, 16> values{};
    glGetDoublev(which, values.data());
    return values;
}

class OffscreenPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Comes first, since making textures needs a current OpenGL context.
        open_test_window();
        load_font(FontTable[GameFont], FontPath, 60);
        Background = load_test_texture(distinct_rgb_picture(1024, 768), false);
    }
    void SetUp() override { begin_test_frame(); }
};

TEST_F(OffscreenPicture, HoldsWhatWasDrawnInItsFrameBufferBottomRowFirstAndOpaque)
{
    Texture picture = draw_into_texture(8, 4, draw_halves);
    ASSERT_NE(picture.name, 0u);
    EXPECT_NE(picture.frameBuffer, 0u);
    EXPECT_EQ(picture.width, 8);
    EXPECT_EQ(picture.height, 4);
    EXPECT_FALSE(picture.transparent);
    TextureImage texels = read_texture(picture.name, GL_RGBA);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column) {
            // Four bytes a texel, rows packed without filler: row 2, column 3 starts at byte 4 *
            // (2 * 8 + 3) = 76.
            const uint8_t* texel = &texels.bytes[size_t(4 * (row * 8 + column))];
            const bool bottom = row < 2;
            EXPECT_EQ(texel[0], bottom ? 255 : 0) << row << ", " << column;
            EXPECT_EQ(texel[2], bottom ? 0 : 255) << row << ", " << column;
            EXPECT_EQ(texel[3], 255) << row << ", " << column;
        }
}

// Rows of their own shade.
void draw_shaded_rows()
{
    glDisable(GL_TEXTURE_2D);
    for (int row = 0; row < 70; ++row) {
        // The last row gets 3 * 69 = 207, which still fits a byte, so no two rows share a shade
        // and a shifted or swapped row shows.
        glColor3ub(GLubyte(3 * row), 0, 0);
        glRectf(0, float(row), 8, float(row + 1));
    }
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
}

TEST_F(OffscreenPicture, HoldsEveryRowInItsPlaceWhateverItsHeight)
{
    Texture picture = draw_into_texture(8, 70, draw_shaded_rows);
    ASSERT_NE(picture.name, 0u);
    TextureImage texels = read_texture(picture.name, GL_RGBA);
    for (int row = 0; row < 70; ++row)
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(texels.bytes[size_t(4 * (row * 8 + column))], 3 * row) << row << ", " << column;
    // Drawn as a sprite, the top row goes on top, as a loaded picture's does.
    draw_sprite(picture, 100, 200, 1, 1, 0);
    // At scale 1 the sprite covers y 200 to 269, so these two readings are texture rows 0 and 69.
    EXPECT_EQ(read_pixel(103, 200).r, 0);
    EXPECT_EQ(read_pixel(103, 269).r, 3 * 69);
    draw_sprite_mirrored(picture, 300, 200, 1, 1);
    EXPECT_EQ(read_pixel(303, 269).r, 3 * 69);
}

TEST_F(OffscreenPicture, LeavesTheWindowsDrawingStateAsItWas)
{
    glViewport(0, 0, 1024, 768);
    const std::array<double, 16> projection = matrix(GL_PROJECTION_MATRIX);
    glMatrixMode(GL_MODELVIEW);
    // Moves the matrix off its starting value, so that a mere reset to that value would not pass
    // for a restore.
    glTranslatef(3, 4, 0);
    const std::array<double, 16> modelView = matrix(GL_MODELVIEW_MATRIX);
    glColor3f(0.25f, 0.5f, 0.75f);
    glClearColor(0.5f, 0, 0, 0);

    draw_into_texture(8, 4, draw_halves);

    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 1024);
    EXPECT_EQ(viewport[3], 768);
    EXPECT_EQ(matrix(GL_PROJECTION_MATRIX), projection);
    EXPECT_EQ(matrix(GL_MODELVIEW_MATRIX), modelView);
    GLint matrixMode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    EXPECT_EQ(matrixMode, GL_MODELVIEW);
    GLint framebuffer = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    EXPECT_EQ(framebuffer, 0);
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    // draw_halves ends with white, so a green of 0.5 shows that the earlier colour came back.
    EXPECT_FLOAT_EQ(colour[1], 0.5f);
    // The picture is cleared opaque and drawn without touching its alpha.
    GLfloat clearColour[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    EXPECT_FLOAT_EQ(clearColour[0], 0.5f);
    EXPECT_FLOAT_EQ(clearColour[3], 0.0f);
    GLboolean written[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, written);
    EXPECT_EQ(written[3], GL_TRUE);
    // The clear colour stays in the shared context, so the grey-red set above is taken out before
    // the next frame.
    glClearColor(0, 0, 0, 0);
    // Drawing goes to the window again.
    begin_test_frame();
    draw_halves();
    EXPECT_EQ(read_pixel(1, 1).r, 255);
}

// Glyph edges blended over a picture, drawn once into a texture and then
// drawn whole, give the very pixels of drawing them into the frame.
TEST_F(OffscreenPicture, DrawnWholeItGivesThePixelsOfDrawingItsContent)
{
    draw_menu_like();
    // Read before the frame is begun anew, as the second drawing goes to the same window.
    std::vector<uint8_t> direct = read_frame_rgb();
    Texture picture = draw_into_texture(1024, 768, draw_menu_like);
    begin_test_frame();
    draw_sprite(picture, 0, 0, 1, 1, 0);
    std::vector<uint8_t> whole = read_frame_rgb();
    // Counts differing bytes over the frame's 1024 * 768 * 3, so a failure tells how far apart the
    // two are.
    size_t differing = 0;
    for (size_t byte = 0; byte < direct.size(); ++byte)
        differing += direct[byte] != whole[byte];
    EXPECT_EQ(differing, 0u);
}

}
