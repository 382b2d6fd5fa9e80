// The desktop icons: PNG files that a PNG decoder reads at their sizes,
// with a transparent background, stored compressed.

#include "tests/data/data_files.h"

#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

class IconFileTest : public testing::TestWithParam<int> {};

TEST_P(IconFileTest, DecodesAsSquareRgbaWithTransparentCorners)
{
    const int size = GetParam();
    const std::string path = built_file("icons/tarmigo-" + std::to_string(size) + ".png");
    // The deleter frees the surface on every way out, also when an ASSERT returns early.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(IMG_Load(path.c_str()), SDL_FreeSurface);
    ASSERT_NE(icon, nullptr) << IMG_GetError();
    EXPECT_EQ(icon->w, size);
    EXPECT_EQ(icon->h, size);
    // alpha_at copies four bytes per pixel, so another depth must end the test here.
    ASSERT_EQ(icon->format->BytesPerPixel, 4);

    auto alpha_at = [&icon](int x, int y) {
        uint32_t value;
        // Rows are pitch bytes apart, which can be more than width * 4. SDL_GetRGBA then finds
        // alpha by the surface's own format, whatever the byte order.
        std::memcpy(&value, static_cast<uint8_t*>(icon->pixels) + y * icon->pitch + x * 4, 4);
        uint8_t r, g, b, a;
        SDL_GetRGBA(value, icon->format, &r, &g, &b, &a);
        return a;
    };
    EXPECT_EQ(alpha_at(0, 0), 0);
    EXPECT_EQ(alpha_at(size - 1, size - 1), 0);
    EXPECT_EQ(alpha_at(size / 2, size / 2), 255);
}

TEST_P(IconFileTest, IsStoredCompressed)
{
    const int size = GetParam();
    // At size 48 the raw pixels take 48 * 48 * 4 = 9216 bytes, so the file must stay below 2304.
    const size_t rgbaBytes = static_cast<size_t>(size) * size * 4;
    EXPECT_LT(read_bytes(built_file("icons/tarmigo-" + std::to_string(size) + ".png")).size(), rgbaBytes / 4);
}

INSTANTIATE_TEST_SUITE_P(GeneratedIcons, IconFileTest, testing::Values(48, 64, 256));

}
