// The four JPEG pictures: baseline files that SDL_image decodes at the
// sizes the game draws them, and backgrounds on which the texts read.

#include "tests/data/data_files.h"

#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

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
            const uint8_t* pixel = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch +
                                   x * surface->format->BytesPerPixel;
            uint32_t value = 0;
            std::memcpy(&value, pixel, surface->format->BytesPerPixel);
            uint8_t r, g, b;
            SDL_GetRGB(value, surface->format, &r, &g, &b);
            const int luminance = (299 * r + 587 * g + 114 * b) / 1000;
            sum += luminance;
            highest = std::max(highest, luminance);
        }
    SDL_UnlockSurface(surface);
    return {sum / (width * height), highest};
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
