/*
 * Checks that restore_background puts parts of a background picture back into the game's own frame
 * buffer, and that it declines when the ordinary draw call should do the work. The expected pixels
 * come from drawing the same picture into the window, and are compared byte by byte with what the
 * game's buffer holds. The fixture keeps that buffer bound during a test, since clearing,
 * restoring and reading all act on whichever buffer is bound. The macro has to come before the GL
 * headers, which declare the extension functions only when it is set.
 */
#define GL_GLEXT_PROTOTYPES
#include "gfx/background_copy.h"
#include "gfx/offscreen_picture.h"
#include "gfx/sprites.h"
#include "gfx/texture_frame_buffer.h"

#include "tests/gfx/test_pictures.h"
#include "tests/support/gl_test_window.h"

#include <GL/glext.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int Width = 1024;
constexpr int Height = 768;

// The call a screen makes for its background: the picture over the whole frame.
DrawCall background_call(const Texture& picture)
{
    // The position is the centre of the picture, 512 by 384 here, not its corner.
    DrawCall call;
    call.texture = picture.name;
    call.frameBuffer = picture.frameBuffer;
    call.x = 0.5f * Width;
    call.y = 0.5f * Height;
    call.width = Width;
    call.height = Height;
    return call;
}

// A picture the GL drew, as the menu's is: its own frame buffer holds it.
Texture drawn_picture()
{
    const Texture loaded = load_test_texture(distinct_rgb_picture(Width, Height), false);
    return draw_into_texture(Width, Height, [&loaded] { draw_sprite(loaded, 0, 0, 1, 1, 0); });
}

std::vector<uint8_t> read_bound_frame()
{
    std::vector<uint8_t> frame(size_t(Width) * Height * 3);
    // Rows are stored without padding, as the byte offsets in expect_put_back assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Width, Height, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
    return frame;
}

class BackgroundCopy : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The window comes first because making a frame buffer needs its GL context.
        open_test_window();
        ASSERT_TRUE(make_texture_frame_buffer(frame, Width, Height, GL_LINEAR));
    }
    // A black frame of the game's own, bound to be drawn into.
    void SetUp() override
    {
        begin_test_frame();
        glBindFramebuffer(GL_FRAMEBUFFER, frame.buffer);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

    // What drawing the picture's call gives, read from the window.
    static std::vector<uint8_t> drawn(const Texture& picture)
    {
        // The picture is drawn in the window's buffer and the game's is bound again before
        // returning, so its pixels are untouched and callers can go on reading or clearing it.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        begin_test_frame();
        draw_sprite(picture, 0, 0, 1, 1, 0);
        std::vector<uint8_t> pixels = read_frame_rgb();
        glBindFramebuffer(GL_FRAMEBUFFER, frame.buffer);
        return pixels;
    }

    static TextureFrameBuffer frame;
};

TextureFrameBuffer BackgroundCopy::frame;

// Within the areas the picture's pixels, elsewhere the frame's black.
void expect_put_back(const std::vector<uint8_t>& frame, const std::vector<uint8_t>& picture,
                     const std::vector<PixelArea>& areas, const char* what)
{
    // Wrong bytes are counted and checked once, so a bad copy gives one failure instead of
    // millions.
    size_t wrong = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            bool inside = false;
            for (const PixelArea& area : areas)
                inside = inside || (x >= area.left && x < area.right && y >= area.bottom && y < area.top);
            for (int channel = 0; channel < 3; ++channel) {
                // Three bytes a pixel, row after row from the bottom: the pixel at x 10, y 20
                // starts at 3 * (20 * 1024 + 10) = 61470.
                const size_t byte = size_t(3) * (size_t(y) * Width + x) + channel;
                // The picture is read only inside an area, so it may be empty when there are no
                // areas.
                wrong += frame[byte] != (inside ? picture[byte] : 0);
            }
        }
    EXPECT_EQ(wrong, 0u) << what;
}

TEST_F(BackgroundCopy, PutsThePicturesPixelsBackInTheAreasOnly)
{
    Texture loaded = load_test_texture(distinct_rgb_picture(Width, Height), false);
    const Texture drawnOnce = drawn_picture();
    ASSERT_NE(drawnOnce.frameBuffer, 0u);
    // The first area lies within the frame; the second reaches its right, top and bottom edges.
    const std::vector<PixelArea> areas = {{10, 20, 110, 70}, {500, 0, 1024, 768}};
    struct Case {
        const char* what;
        const Texture& picture;
    };
    const Case cases[] = {
        {"a loaded picture, from its copy", loaded},
        {"a picture the GL drew, from its own frame buffer", drawnOnce},
    };
    for (const Case& one : cases) {
        const std::vector<uint8_t> picture = drawn(one.picture);
        glClear(GL_COLOR_BUFFER_BIT);
        EXPECT_TRUE(restore_background(background_call(one.picture), areas.data(), int(areas.size()))) << one.what;
        expect_put_back(read_bound_frame(), picture, areas, one.what);
    }
}

// Made for the whole frame, a copy would cost more than the call's own
// drawing; a copy made already is used, as is a picture the GL drew.
TEST_F(BackgroundCopy, LeavesTheWholeFrameToTheCallUnlessACopyHoldsIt)
{
    Texture loaded = load_test_texture(distinct_rgb_picture(Width, Height), false);
    const PixelArea whole{0, 0, Width, Height};
    EXPECT_FALSE(restore_background(background_call(loaded), &whole, 1));
    expect_put_back(read_bound_frame(), {}, {}, "nothing drawn");

    // A small part is worth a copy, so this call makes the one that the next whole-frame call
    // uses.
    const PixelArea part{0, 0, 64, 64};
    ASSERT_TRUE(restore_background(background_call(loaded), &part, 1));
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_TRUE(restore_background(background_call(loaded), &whole, 1)) << "the copy made for a part";
    // The two reads may run in either order, since drawn leaves the game's buffer bound with its
    // pixels unchanged.
    expect_put_back(read_bound_frame(), drawn(loaded), {whole}, "from the copy");

    const Texture drawnOnce = drawn_picture();
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_TRUE(restore_background(background_call(drawnOnce), &whole, 1)) << "a picture the GL drew";
    expect_put_back(read_bound_frame(), drawn(drawnOnce), {whole}, "from the picture the GL drew");
}

TEST_F(BackgroundCopy, LeavesTheWindowsOwnBufferToTheCall)
{
    // This kind of picture can be restored without a copy being made first, so the refusal comes
    // from the window's buffer being the target.
    const Texture drawnOnce = drawn_picture();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const PixelArea part{0, 0, 64, 64};
    EXPECT_FALSE(restore_background(background_call(drawnOnce), &part, 1));
}

}
