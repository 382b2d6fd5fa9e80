// The nine sprites: the BMP layout the game's reader takes, the sizes the
// game uses as collision boxes, and pure black used only as background.

#include "gfx/bmp_reader.h"
#include "tests/data/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <queue>

namespace {

// One expected picture, in pixels. The sizes are checked against the raw header and again against
// what the game's reader returns.
struct SpriteFile {
    const char* path;
    int32_t width;
    int32_t height;
};

// Each entry runs through every SpriteFileTest, and its file name must be unique because it
// becomes part of the test's name.
const SpriteFile SpriteFiles[] = {
    {"Images/9Seyia.bmp", 50, 80},        {"Images/Dynamite.bmp", 32, 64}, {"Images/champignongeant.bmp", 64, 64},
    {"Images/Homere.bmp", 64, 112},       {"Images/chateau.bmp", 256, 256}, {"Images/Rasengan.bmp", 200, 64},
    {"Images/Piece.bmp", 64, 64},         {"Images/Cerbere.bmp", 128, 96},
};

struct RgbPixels {
    std::unique_ptr<uint8_t[]> bytes;   // R, G, B, top row first
    int32_t width = 0;
    int32_t height = 0;

    // Does no bounds check, so x and y must lie inside the picture. With a width of 50, pixel (2,
    // 1) starts at byte (50 + 2) * 3 = 156.
    const uint8_t* pixel(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 3]; }

    bool is_black(int x, int y) const
    {
        const uint8_t* rgb = pixel(x, y);
        return rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0;
    }
};

RgbPixels read_through_game_reader(const std::string& path)
{
    RgbPixels pixels;
    // The reader returns an array the caller must free with delete[], which this unique_ptr does;
    // the same call fills in the width and height.
    pixels.bytes.reset(read_bmp_rgb(path, pixels.width, pixels.height));
    return pixels;
}

// Black pixels that no path of black pixels links to the picture's edge:
// the game would punch holes into the figure there.
int enclosed_black_pixels(const RgbPixels& pixels)
{
    std::vector<bool> reached(static_cast<size_t>(pixels.width) * pixels.height, false);
    std::queue<std::pair<int, int>> pending;
    // Marks a pixel when it is queued, not when it is taken out, so each one enters the queue at
    // most once and the fill ends. The range test comes first because neighbours of edge pixels
    // can lie outside the picture.
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
            return;
        const size_t index = static_cast<size_t>(y) * pixels.width + x;
        if (reached[index] || !pixels.is_black(x, y))
            return;
        reached[index] = true;
        pending.push({x, y});
    };
    // The fill starts from the black pixels on all four edges. Corners are visited twice, and the
    // second visit stops at the reached mark.
    for (int x = 0; x < pixels.width; ++x) {
        visit(x, 0);
        visit(x, pixels.height - 1);
    }
    for (int y = 0; y < pixels.height; ++y) {
        visit(0, y);
        visit(pixels.width - 1, y);
    }
    while (!pending.empty()) {
        // This has to be a copy: pop destroys the front pair before x and y are used.
        const auto [x, y] = pending.front();
        pending.pop();
        // Only side neighbours spread the fill, so a black pixel that meets the background just at
        // a corner still counts as enclosed.
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }

    int enclosed = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.is_black(x, y) && !reached[static_cast<size_t>(y) * pixels.width + x])
                ++enclosed;
    return enclosed;
}

// Share of the figure's pixels whose mirror image across the vertical centre
// line has exactly their colour.
double mirror_symmetry(const RgbPixels& pixels)
{
    int figure = 0, matching = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.is_black(x, y))
                continue;
            ++figure;
            // In a picture 64 wide, x = 10 is compared with x = 53. All three bytes must agree, so
            // a figure pixel opposite black background is a miss.
            matching += std::equal(pixels.pixel(x, y), pixels.pixel(x, y) + 3, pixels.pixel(pixels.width - 1 - x, y));
        }
    // An all-black picture has no figure; it gets 0 and so fails the symmetry test instead of
    // dividing by zero.
    return figure > 0 ? static_cast<double>(matching) / figure : 0;
}

class SpriteFileTest : public testing::TestWithParam<SpriteFile> {};

TEST_P(SpriteFileTest, HeadersAreUncompressedBottomUp24BitWithPixelsAtOffset54)
{
    const SpriteFile sprite = GetParam();
    const FileBytes bytes = read_bytes(built_file(sprite.path));
    // Ends the test on a short file, because the reads below reach byte 33.
    ASSERT_GE(bytes.size(), 54u) << sprite.path;

    // BMP rows are padded to a multiple of 4 bytes: 50 pixels take 150 bytes, stored as 152.
    const uint32_t rowSize = (sprite.width * 3 + 3) / 4 * 4;
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(u32_le(bytes, 2), bytes.size());
    EXPECT_EQ(u32_le(bytes, 10), 54u);
    EXPECT_EQ(u32_le(bytes, 14), 40u);
    EXPECT_EQ(static_cast<int32_t>(u32_le(bytes, 18)), sprite.width);
    EXPECT_EQ(static_cast<int32_t>(u32_le(bytes, 22)), sprite.height);   // positive: bottom-up
    EXPECT_EQ(u16_le(bytes, 26), 1);
    EXPECT_EQ(u16_le(bytes, 28), 24);
    EXPECT_EQ(u32_le(bytes, 30), 0u);
    EXPECT_EQ(bytes.size(), 54 + rowSize * sprite.height);
}

TEST_P(SpriteFileTest, GameReaderLoadsItAtItsCollisionSize)
{
    const SpriteFile sprite = GetParam();
    const RgbPixels pixels = read_through_game_reader(built_file(sprite.path));
    EXPECT_EQ(pixels.width, sprite.width);
    EXPECT_EQ(pixels.height, sprite.height);
}

TEST_P(SpriteFileTest, PureBlackIsOnlyTheBackgroundAroundTheFigure)
{
    const RgbPixels pixels = read_through_game_reader(built_file(GetParam().path));
    int black = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            black += pixels.is_black(x, y);

    EXPECT_GT(black, 0) << "no transparent background at all";
    // For 50 x 80 the limit is 4000 / 10 * 9 = 3600, so at least 401 pixels must belong to the
    // figure.
    EXPECT_LT(black, pixels.width * pixels.height / 10 * 9) << "hardly any figure";
    EXPECT_EQ(enclosed_black_pixels(pixels), 0);
}

INSTANTIATE_TEST_SUITE_P(GeneratedSprites, SpriteFileTest, testing::ValuesIn(SpriteFiles),
                         [](const testing::TestParamInfo<SpriteFile>& info) {
                             // GoogleTest takes only letters, digits and underscores here, so
                             // "Images/9Seyia.bmp" becomes 9Seyia.
                             std::string name = info.param.path + 7;   // after "Images/"
                             return name.substr(0, name.find('.'));
                         });

// The game never mirrors the blast, and draws the patrolling dog and the
// brute the same way round whichever way they walk: they face the player.
class FacesThePlayerTest : public testing::TestWithParam<const char*> {};

TEST_P(FacesThePlayerTest, ReadsTheSameBothWays)
{
    const RgbPixels pixels = read_through_game_reader(built_file(GetParam()));
    EXPECT_GE(mirror_symmetry(pixels), 0.85);
}

INSTANTIATE_TEST_SUITE_P(GeneratedSprites, FacesThePlayerTest,
                         testing::Values("Images/Cerbere.bmp", "Images/Rasengan.bmp", "Images/Homere.bmp"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param + 7;   // after "Images/"
                             return name.substr(0, name.find('.'));
                         });

}
