// The four JPEG pictures: baseline files that SDL_image decodes at the
// sizes the game draws them, and backgrounds on which the texts read.

#include "tests/data/data_files.h"

#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

namespace {

struct OpaquePicture {
    const char* path;
    int width;
    int height;
};

const OpaquePicture OpaquePictures[] = {
    {"Images/background1.jpg", 1024, 768},
    {"Images/Bloc2.jpg", 64, 64},
    {"Images/Bloc3.jpg", 64, 64},
    {"Images/backgroundmenu.jpg", 1024, 768},
};

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface decode(const std::string& relativePath)
{
    return Surface(IMG_Load(built_file(relativePath).c_str()), SDL_FreeSurface);
}

struct Colour {
    uint8_t r, g, b;
};

Colour colour_at(SDL_Surface* surface, int x, int y)
{
    const uint8_t* pixel =
        static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
    uint32_t value = 0;
    std::memcpy(&value, pixel, surface->format->BytesPerPixel);
    Colour colour;
    SDL_GetRGB(value, surface->format, &colour.r, &colour.g, &colour.b);
    return colour;
}

// Mean and highest luminance (0..255) of a region given from the top-left corner.
struct Brightness {
    double mean;
    int highest;
};

Brightness brightness_of(SDL_Surface* surface, int left, int top, int width, int height)
{
    SDL_LockSurface(surface);
    double sum = 0;
    int highest = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const Colour colour = colour_at(surface, x, y);
            const int luminance = (299 * colour.r + 587 * colour.g + 114 * colour.b) / 1000;
            sum += luminance;
            highest = std::max(highest, luminance);
        }
    SDL_UnlockSurface(surface);
    return {sum / (width * height), highest};
}

// WCAG 2 relative luminance: 0 for black, 1 for white.
double relative_luminance(Colour colour)
{
    auto linear = [](uint8_t channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// A box the game writes white text over, in the game's frame: pixels from the
// lower-left corner of the 768-pixel-high picture, right and top excluded.
struct TextBox {
    const char* text;
    int left, right;
    int bottom, top;
};

void PrintTo(const TextBox& box, std::ostream* out)
{
    *out << box.text;
}

// WCAG contrast of white over the box, taken at its worst 5 % of pixels
// (the lightest), so that a few bright specks do not fail it but a cloud does.
double white_text_contrast(SDL_Surface* surface, const TextBox& box)
{
    std::vector<double> luminances;
    SDL_LockSurface(surface);
    for (int y = surface->h - box.top; y < surface->h - box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            luminances.push_back(relative_luminance(colour_at(surface, x, y)));
    SDL_UnlockSurface(surface);
    const auto worst = luminances.begin() + luminances.size() * 95 / 100;
    std::nth_element(luminances.begin(), worst, luminances.end());
    constexpr double White = 1.0, Flare = 0.05;
    return (White + Flare) / (*worst + Flare);
}

class OpaquePictureTest : public testing::TestWithParam<OpaquePicture> {};

TEST_P(OpaquePictureTest, DecodesWithSdlImageAtItsSize)
{
    const Surface surface = decode(GetParam().path);
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    EXPECT_EQ(surface->w, GetParam().width);
    EXPECT_EQ(surface->h, GetParam().height);
}

TEST_P(OpaquePictureTest, IsBaselineJpeg)
{
    const FileBytes bytes = read_bytes(built_file(GetParam().path));
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    bool baselineFrame = false, progressiveFrame = false;
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF) {
            baselineFrame |= bytes[i + 1] == 0xC0;
            progressiveFrame |= bytes[i + 1] == 0xC2;
        }
    EXPECT_TRUE(baselineFrame);
    EXPECT_FALSE(progressiveFrame);
}

INSTANTIATE_TEST_SUITE_P(GeneratedPictures, OpaquePictureTest, testing::ValuesIn(OpaquePictures),
                         [](const testing::TestParamInfo<OpaquePicture>& info) {
                             std::string name = info.param.path + 7;   // after "Images/"
                             return name.substr(0, name.find('.'));
                         });

// The play screen writes its white lives and coins line at the upper left.
TEST(PlayBackground, IsLightButHasNoWhiteBehindTheTextLine)
{
    const Surface surface = decode("Images/background1.jpg");
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    EXPECT_GT(brightness_of(surface.get(), 0, 0, 1024, 768).mean, 110);
    EXPECT_LT(brightness_of(surface.get(), 30, 60, 400, 180).highest, 230);
}

// The sky ramps smoothly down to the hills: row after row, the strip at the
// left edge (clear of clouds) changes by no more than a dither's step.
TEST(PlayBackground, SkyShowsNoBands)
{
    constexpr int StripWidth = 64, HillsTop = 480;
    const Surface surface = decode("Images/background1.jpg");
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    double previous = brightness_of(surface.get(), 0, 0, StripWidth, 1).mean;
    for (int y = 1; y < HillsTop; ++y) {
        const double row = brightness_of(surface.get(), 0, y, StripWidth, 1).mean;
        EXPECT_LE(std::abs(row - previous), 2.0) << "row " << y;
        previous = row;
    }
}

// A wall of brick blocks shows no grid: each edge row and column of a block
// looks like the one a whole brick pattern (32 pixels) further in, so that
// where two blocks meet the pattern simply goes on.
TEST(BrickBlock, JoinsItsNeighboursWithoutASeam)
{
    constexpr int Size = 64, Pattern = 32;
    const Surface surface = decode("Images/Bloc2.jpg");
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    SDL_Surface* block = surface.get();
    for (int edge : {0, Size - 1}) {
        const int inside = edge == 0 ? Pattern : Size - 1 - Pattern;
        EXPECT_NEAR(brightness_of(block, 0, edge, Size, 1).mean, brightness_of(block, 0, inside, Size, 1).mean, 6)
            << "row " << edge;
        EXPECT_NEAR(brightness_of(block, edge, 0, 1, Size).mean, brightness_of(block, inside, 0, 1, Size).mean, 6)
            << "column " << edge;
    }
}

// The lives and coins line, "GAME OVER", and the credits, which scroll up
// through the whole middle of the frame; 3 : 1 is WCAG's level for large text.
const TextBox PlayScreenTexts[] = {
    {"lives and coins", 35, 385, 535, 700},
    {"game over", 195, 715, 290, 375},
    {"credits", 82, 942, 0, 768},
};

class PlayBackgroundText : public testing::TestWithParam<TextBox> {};

TEST_P(PlayBackgroundText, WhiteTextStandsOutAtLeastThreeToOne)
{
    const Surface surface = decode("Images/background1.jpg");
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    EXPECT_GE(white_text_contrast(surface.get(), GetParam()), 3.0);
}

INSTANTIATE_TEST_SUITE_P(PlayScreen, PlayBackgroundText, testing::ValuesIn(PlayScreenTexts),
                         [](const testing::TestParamInfo<TextBox>& info) {
                             std::string name = info.param.text;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The title stands at (50, 600) and the entries at (300, 250..450), counted
// from the lower-left corner, in yellow and red.
TEST(MenuBackground, IsDarkBehindTheTitleAndTheEntries)
{
    const Surface surface = decode("Images/backgroundmenu.jpg");
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    EXPECT_LT(brightness_of(surface.get(), 50, 80, 520, 95).mean, 70);
    EXPECT_LT(brightness_of(surface.get(), 290, 300, 500, 230).mean, 70);
}

}
