// Where each screen puts its texts and its background, read back from the
// frame: every text's ink must fill the box that its place on the screen and
// the font's own metrics (read here with FreeType) give it, within two
// pixels, and no ink may lie outside those boxes. The backgrounds are four
// flat quarters, so the quarters' edges show where the picture landed.

#include "game/screens.h"

#include "app/frame_loop.h"
#include "clock/frame_clock.h"
#include "gfx/glyph_font.h"
#include "gfx/sprites.h"
#include "gfx/texture_table.h"
#include "tests/game/game_test.h"
#include "tests/support/gl_test_window.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The test window's pixels, one to each unit of the frame.
constexpr int WindowWidth = int(FrameWidth);
constexpr int WindowHeight = int(FrameHeight);
constexpr float Tolerance = 2;      // pixels, for each edge of an ink box
constexpr int SearchMargin = 8;     // pixels around a box where its ink is looked for
constexpr int InkThreshold = 24;    // colour difference from the background alone

// A box in window pixels, origin lower left; right and top are exclusive.
struct Box {
    float left, bottom, right, top;
};

// A text as a screen places it: at its pen position, or centred on a point.
struct PlacedText {
    std::string text;
    float x, y, scale;
    bool centred;
};

// The font's metrics at the game's size: 60 points at 96 dots per inch.
class FontMetrics {
public:
    FontMetrics()
    {
        if (FT_Init_FreeType(&library) || FT_New_Face(library, TARMIGO_TEST_FONT, 0, &face))
            throw std::runtime_error("cannot open " TARMIGO_TEST_FONT);
        FT_Set_Char_Size(face, NominalSize * 64, NominalSize * 64, 96, 96);
    }
    ~FontMetrics()
    {
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }

    // The ink of a line of text: each glyph's bitmap stands its left bearing
    // right of the pen, which then moves on by the bearing and the advance.
    Box ink_box(const PlacedText& placed)
    {
        float x = placed.x, y = placed.y, s = placed.scale;
        if (placed.centred) {
            x -= s * advances(placed.text) / 2;
            y -= s * float(NominalSize) / 2;
        }
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        float pen = x;
        for (unsigned char code : placed.text) {
            FT_GlyphSlot glyph = render(code);
            float left = float(glyph->bitmap_left), top = float(glyph->bitmap_top);
            float width = float(glyph->bitmap.width), rows = float(glyph->bitmap.rows);
            if (width > 0 && rows > 0) {
                box.left = std::min(box.left, pen + s * left);
                box.right = std::max(box.right, pen + s * (left + width));
                box.bottom = std::min(box.bottom, y + s * (top - rows));
                box.top = std::max(box.top, y + s * top);
            }
            pen += s * (left + float(glyph->advance.x >> 6));
        }
        return box;
    }

private:
    static constexpr int NominalSize = 60;

    FT_GlyphSlot render(unsigned char code)
    {
        if (FT_Load_Char(face, code, FT_LOAD_RENDER))
            throw std::runtime_error("cannot render character " + std::to_string(code));
        return face->glyph;
    }

    float advances(const std::string& text)
    {
        float sum = 0;
        for (unsigned char code : text)
            sum += float(render(code)->advance.x >> 6);
        return sum;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// One frame read back, with the same frame of the background alone beside it.
class ScreenFrame {
public:
    ScreenFrame(std::vector<Pixel> frame, std::vector<Pixel> background)
        : frame(std::move(frame)), background(std::move(background))
    {
    }

    bool ink(int x, int y) const
    {
        const Pixel& a = frame[size_t(y) * WindowWidth + size_t(x)];
        const Pixel& b = background[size_t(y) * WindowWidth + size_t(x)];
        return std::abs(a.r - b.r) > InkThreshold || std::abs(a.g - b.g) > InkThreshold ||
               std::abs(a.b - b.b) > InkThreshold;
    }

    // The ink inside a box widened by the search margin, as a box of whole
    // pixels; left above right when there is none.
    Box ink_near(const Box& expected) const
    {
        int left = std::max(0, int(std::floor(expected.left)) - SearchMargin);
        int right = std::min(WindowWidth, int(std::ceil(expected.right)) + SearchMargin);
        int bottom = std::max(0, int(std::floor(expected.bottom)) - SearchMargin);
        int top = std::min(WindowHeight, int(std::ceil(expected.top)) + SearchMargin);
        Box found{1e9f, 1e9f, -1e9f, -1e9f};
        for (int y = bottom; y < top; ++y)
            for (int x = left; x < right; ++x)
                if (ink(x, y)) {
                    found.left = std::min(found.left, float(x));
                    found.right = std::max(found.right, float(x + 1));
                    found.bottom = std::min(found.bottom, float(y));
                    found.top = std::max(found.top, float(y + 1));
                }
        return found;
    }

    // Ink pixels that lie in none of the boxes, each widened by the tolerance.
    int ink_outside(const std::vector<Box>& boxes) const
    {
        int stray = 0;
        for (int y = 0; y < WindowHeight; ++y)
            for (int x = 0; x < WindowWidth; ++x) {
                if (!ink(x, y))
                    continue;
                bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const Box& box) {
                    return x + 1 > box.left - Tolerance && x < box.right + Tolerance &&
                           y + 1 > box.bottom - Tolerance && y < box.top + Tolerance;
                });
                stray += inside ? 0 : 1;
            }
        return stray;
    }

    Pixel at(int x, int y) const { return frame[size_t(y) * WindowWidth + size_t(x)]; }

private:
    std::vector<Pixel> frame;
    std::vector<Pixel> background;
};

struct ScreenCase {
    const char* what;
    int backgroundTexture;
    void (*set_up)();
    std::vector<PlacedText> texts;
};

void menu_with_new_game_highlighted()
{
    Screen = MenuScreen;
    MenuSelection = NewGameEntry;
}

void play_with_counts(int32_t lives, int32_t coins)
{
    Screen = FirstStageScreen;
    place_player(300, 350).alive = 0; // the counts alone, without the player's picture
    player().lives = lives;
    player().coins = coins;
}

void play_with_3_lives_and_58_coins()
{
    play_with_counts(3, 58);
}

void game_over_with_2_coins()
{
    play_with_counts(0, 2);
}

// Ten seconds into the credits, 50 pixels a second: scrolled by 500.
void credits_after_ten_seconds()
{
    Screen = CreditsScreen;
    ElapsedMs = 45000;
    begin_credits();
    ElapsedMs += 10000;
}

std::vector<PlacedText> counts(const char* lives, const char* coins)
{
    return {
        {"Vies=", 40, 650, 0.5f, false},
        {lives, 245, 650, 0.5f, false},
        {"Pieces=", 40, 550, 0.5f, false},
        {coins, 300, 550, 0.5f, false},
    };
}

std::vector<PlacedText> with(std::vector<PlacedText> texts, const PlacedText& more)
{
    texts.push_back(more);
    return texts;
}

// The places are written out as the player is meant to see them, not read
// from the screens' own constants, so that a wrong constant shows.
const ScreenCase ScreenCases[] = {
    {"menu", MenuBackgroundTexture, menu_with_new_game_highlighted,
     {
         {"TARMIGO", 50, 600, 1.05f, false},
         {"par BELMARO", 600, 550, 0.5f, false},
         {"New Game", 300, 450, 1, false},
         {"Continue", 300, 350, 1, false},
         {"Quit", 300, 250, 1, false},
         {"Touches : Q Z D P et les 4 fleches", 100, 30, 0.6f, false},
     }},
    {"play", PlayBackgroundTexture, play_with_3_lives_and_58_coins, counts("3", "58")},
    {"game over", PlayBackgroundTexture, game_over_with_2_coins,
     with(counts("0", "2"), {"GAME OVER", 200, 300, 1, false})},
    {"credits", PlayBackgroundTexture, credits_after_ten_seconds,
     {
         {"Remerciement", 512, 500, 0.5f, true},
         {"A monsieur TALVERN pour ce cours", 512, 450, 0.5f, true},
         {"A tous ceux qui m'on donn\xE9 des bonnes id\xE9" "es", 512, 400, 0.5f, true},
         {"A FODRIC pour avoir debugue quand ca foirait", 512, 350, 0.5f, true},
         {"concepteur: BELMARO", 512, 300, 0.5f, true},
         {"==========FIN=========", 512, 150, 0.5f, true},
     }},
};

// Four flat quarters, each 512 x 384 on screen when the picture is drawn whole at (0, 0).
GLuint quarters_texture()
{
    const uint8_t texels[] = {0, 0, 96, 0, 96, 0, 96, 0, 0, 64, 64, 64};
    return make_test_texture(GL_RGB, 2, 2, texels);
}

// The picture's quarters meet at (512, 384): each side of each edge shows
// one quarter's colour, and the four colours differ.
void expect_background_quarters(const ScreenFrame& frame, const char* what)
{
    const int nearEdge[] = {2, WindowWidth - 3};
    for (int y : {2, WindowHeight - 3}) {
        EXPECT_EQ(frame.at(510, y), frame.at(511, y)) << what << ", row " << y;
        EXPECT_EQ(frame.at(512, y), frame.at(513, y)) << what << ", row " << y;
        EXPECT_FALSE(frame.at(511, y) == frame.at(512, y)) << what << ", row " << y;
    }
    for (int x : nearEdge) {
        EXPECT_EQ(frame.at(x, 382), frame.at(x, 383)) << what << ", column " << x;
        EXPECT_EQ(frame.at(x, 384), frame.at(x, 385)) << what << ", column " << x;
        EXPECT_FALSE(frame.at(x, 383) == frame.at(x, 384)) << what << ", column " << x;
    }
    EXPECT_FALSE(frame.at(0, 0) == frame.at(WindowWidth - 1, WindowHeight - 1)) << what;
    EXPECT_FALSE(frame.at(WindowWidth - 1, 0) == frame.at(0, WindowHeight - 1)) << what;
}

// The font's check for usable characters counts those of GlyphCharset: every
// text the game draws is written in them and spaces.
TEST(ScreenTexts, AreWrittenInTheCharactersTheFontIsCheckedFor)
{
    for (const ScreenCase& screen : ScreenCases)
        for (const PlacedText& placed : screen.texts)
            for (char character : placed.text)
                EXPECT_TRUE(character == ' ' || GlyphCharset.find(character) != std::string_view::npos)
                    << screen.what << ": '" << character << "' in \"" << placed.text << "\"";
}

class ScreenLayoutTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        prepare_screen_drawing(TARMIGO_TEST_FONT);
        static const GLuint quarters = quarters_texture();
        TextureTable[PlayBackgroundTexture] = Texture{quarters, WindowWidth, WindowHeight, false};
        TextureTable[MenuBackgroundTexture] = Texture{quarters, WindowWidth, WindowHeight, false};
    }

    FontMetrics metrics;
};

TEST_F(ScreenLayoutTest, EachTextFillsTheBoxItsPlaceAndTheFontGiveIt)
{
    for (const ScreenCase& screen : ScreenCases) {
        SetUp();
        screen.set_up();
        begin_test_frame();
        draw_sprite(TextureTable[screen.backgroundTexture], 0, 0, 1, 1, 0);
        std::vector<Pixel> background = read_frame();
        begin_test_frame();
        run_current_screen();
        ScreenFrame frame(read_frame(), std::move(background));

        expect_background_quarters(frame, screen.what);
        std::vector<Box> boxes;
        for (const PlacedText& placed : screen.texts) {
            Box expected = metrics.ink_box(placed);
            Box found = frame.ink_near(expected);
            boxes.push_back(expected);
            std::string what = std::string(screen.what) + ", \"" + placed.text + "\"";
            EXPECT_NEAR(found.left, expected.left, Tolerance) << what << ": left edge";
            EXPECT_NEAR(found.right, expected.right, Tolerance) << what << ": right edge";
            EXPECT_NEAR(found.bottom, expected.bottom, Tolerance) << what << ": bottom edge";
            EXPECT_NEAR(found.top, expected.top, Tolerance) << what << ": top edge";
        }
        EXPECT_EQ(frame.ink_outside(boxes), 0) << screen.what << ": ink where no text belongs";
    }
}

}
