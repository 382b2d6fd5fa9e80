// A whole test scene: a background, an upright and a mirrored sprite and a
// line of French text, saved as a PNG beside the test for a person to look at.
#include "gfx/sprites.h"
#include "gfx/text.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

const char* const FontPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
const char* const FrenchLine = "\xC9l\xE8ve \xE0 l'\xE9t\xE9 : \xE7" "a d\xE9m\xE9nage";

constexpr int ArrowSide = 16;
constexpr float ArrowScale = 8;   // 128 pixels on screen

// An orange arrow pointing right on black, with a red eye in its top-left corner.
TestPicture arrow_picture()
{
    TestPicture picture{ArrowSide, ArrowSide, 3, {}};
    for (int row = 0; row < ArrowSide; ++row)
        for (int column = 0; column < ArrowSide; ++column) {
            bool shaft = row >= 6 && row <= 9 && column >= 1 && column <= 9;
            bool head = column >= 9 && column <= 14 && std::abs(2 * row - 15) <= 2 * (14 - column) + 1;
            bool eye = row >= 1 && row <= 3 && column >= 1 && column <= 3;
            if (eye)
                picture.pixels.insert(picture.pixels.end(), {220, 0, 0});
            else if (shaft || head)
                picture.pixels.insert(picture.pixels.end(), {255, 140, 0});
            else
                picture.pixels.insert(picture.pixels.end(), {0, 0, 0});
        }
    return picture;
}

// Screen pixel of the arrow picture's (column, row) in a sprite drawn at (x, y).
std::pair<int, int> on_screen(float x, float y, int column, int row, bool mirrored)
{
    int drawnColumn = mirrored ? ArrowSide - 1 - column : column;
    return {int(x + ArrowScale * float(drawnColumn) + ArrowScale / 2),
            int(y + ArrowScale * float(ArrowSide - 1 - row) + ArrowScale / 2)};
}

bool near(const Pixel& pixel, int r, int g, int b, int tolerance)
{
    return std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance && std::abs(pixel.b - b) <= tolerance;
}

TEST(Scene, BackgroundSpritesAndFrenchText)
{
    open_test_window();
    load_font(FontTable[GameFont], FontPath, 60);

    TemporaryDirectory directory;
    const std::string backgroundPath = directory.path + "/background.jpg";
    ASSERT_EQ(std::system(("convert -size 1024x768 gradient:'rgb(90,160,230)'-'rgb(250,250,210)' -quality 95 '" +
                           backgroundPath + "'").c_str()),
              0);
    Texture background{};
    load_texture(background, backgroundPath, false);
    Texture arrow = load_test_texture(arrow_picture(), true);

    const float uprightX = 200;
    const float mirroredX = 680;
    const float spriteY = 380;
    begin_test_frame();
    draw_sprite(background, 0, 0, 1, 1, 0);
    draw_sprite(arrow, uprightX, spriteY, ArrowScale, ArrowScale, 0);
    draw_sprite_mirrored(arrow, mirroredX, spriteY, ArrowScale, ArrowScale);
    glColor3f(0.1f, 0.1f, 0.45f);
    draw_text_centred(FontTable[GameFont], 512, 200, FrenchLine, 0.8f);
    glColor3f(1, 1, 1);

    std::vector<uint8_t> frame = read_frame_rgb();
    const std::string picturePath = std::string(TARMIGO_GFX_TEST_OUTPUT_DIR) + "/scene.png";
    write_frame_png(frame, picturePath);
    EXPECT_TRUE(std::filesystem::file_size(picturePath) > 10000);

    // The gradient runs from blue at the top to pale yellow at the bottom.
    EXPECT_TRUE(near(read_pixel(5, 762), 90, 160, 230, 12));
    EXPECT_TRUE(near(read_pixel(5, 5), 250, 250, 210, 12));

    for (bool mirrored : {false, true}) {
        const float x = mirrored ? mirroredX : uprightX;
        auto [tipX, tipY] = on_screen(x, spriteY, 14, 7, mirrored);
        auto [eyeX, eyeY] = on_screen(x, spriteY, 2, 2, mirrored);
        auto [cornerX, cornerY] = on_screen(x, spriteY, 15, 0, mirrored);
        EXPECT_TRUE(near(read_pixel(tipX, tipY), 255, 140, 0, 2)) << "tip, mirrored " << mirrored;
        EXPECT_TRUE(near(read_pixel(eyeX, eyeY), 220, 0, 0, 2)) << "eye, mirrored " << mirrored;
        // Black is cut away: the sky shows through, not black.
        Pixel corner = read_pixel(cornerX, cornerY);
        EXPECT_GT(corner.b, 150) << "corner, mirrored " << mirrored;
    }
    // The upright arrow points right with its eye on the left; the mirrored one the other way.
    EXPECT_LT(on_screen(uprightX, spriteY, 2, 2, false).first, on_screen(uprightX, spriteY, 14, 7, false).first);
    EXPECT_GT(on_screen(mirroredX, spriteY, 2, 2, true).first, on_screen(mirroredX, spriteY, 14, 7, true).first);

    // Dark blue ink in the text's box, centred about x 512, none far outside it.
    const float width = text_width(FontTable[GameFont], FrenchLine, 0.8f);
    const int left = int(512 - width / 2);
    const int right = int(512 + width / 2);
    int inkLeft = 1024;
    int inkRight = -1;
    int inked = 0;
    for (int y = 150; y < 260; ++y)
        for (int x = 0; x < 1024; ++x)
            if (near(read_pixel(x, y), 26, 26, 115, 20)) {
                ++inked;
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
    EXPECT_GT(inked, 1000);
    EXPECT_NEAR(inkLeft, left, 12);
    // The glyph lists also move the pen by their left bearings, which the width leaves out.
    EXPECT_GT(inkRight, right - 12);
    EXPECT_LT(inkRight, right + 70);
}

}
