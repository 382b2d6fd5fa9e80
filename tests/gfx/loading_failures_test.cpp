// Loading failures end the process: each case runs in a child of its own,
// which opens its own window when it needs OpenGL.
#include "gfx/bmp_reader.h"
#include "gfx/bmp_upload.h"
#include "gfx/glyph_font.h"
#include "gfx/image_loading.h"
#include "gfx/texture_table.h"

#include "tests/gfx/game_pictures.h"
#include "tests/gfx/test_pictures.h"
#include "tests/support/child_process.h"
#include "tests/support/gl_test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// The text must be the whole of the error file, without a line end, and the whole of standard
// error, with one. Every check is an EXPECT, so one failing case reports all that differs, and the
// signal tells a crash from an ordinary exit.
void expect_ended_with(const ChildOutcome& outcome, const std::string& text, const std::string& what)
{
    EXPECT_TRUE(outcome.exited) << what << " (signal " << outcome.signal << ")";
    EXPECT_EQ(outcome.exitStatus, 1) << what;
    EXPECT_TRUE(outcome.errorFileWritten) << what;
    EXPECT_EQ(outcome.errorFile, text) << what;
    EXPECT_EQ(outcome.standardError, text + "\n") << what;
}

// The string is taken by value, so the caller's bytes stay whole and can be cut again. The length
// must not exceed the size, as resize would then add zero bytes.
std::string truncated(std::string bytes, size_t length)
{
    bytes.resize(length);
    return bytes;
}

// The texts are compared byte for byte, so any change to the wording in the program has to be made
// here too.
const std::string ShortHeader = "Oups ! BMP != 54... I did it again!";
const std::string EmptyPicture = "FOUTAGE DE GUEULE !!!!!";

struct PictureFailure {
    const char* path;
    std::string bytes;    // the file is not written when this is empty
    bool transparent;
    std::string text;     // ERROR.txt and standard error
};

TEST(PictureLoadingFailure, EndsWithTheTextOfTheFault)
{
    // A 4 by 4 picture takes 54 bytes of headers and 4 rows of 12 bytes, 102 in all, so the cuts
    // to 40 and 20 bytes both end inside the headers.
    const std::string valid = bmp_file_bytes(distinct_rgb_picture(4, 4));
    // The 48 filler bytes are the pixels of a 4 by 4 picture, so that the header alone is at
    // fault. The sizes sit close to the limits: 4096 by 4096 passes the limit on a side but has
    // 16777216 pixels, and 2049 by 2048 has 4196352, just over 4194304. Accented texts are split
    // after \xE9 where an e follows, since the escape would take that letter as a further hex
    // digit.
    const PictureFailure cases[] = {
        {"Images/x.jpg", "", false, "Images/x.jpg"},
        {"Images/x.bmp", "", true, "Images/x.bmp"},
        {"zero-width.bmp", bmp_header_bytes(0, 4) + std::string(48, '\x01'), false, EmptyPicture},
        {"zero-height.bmp", bmp_header_bytes(4, 0), true, EmptyPicture},
        {"x.bmp", truncated(valid, 40), false, ShortHeader},
        {"tiny.bmp", truncated(valid, 20), true, ShortHeader},
        {"top-down.bmp", bmp_header_bytes(4, -4) + std::string(48, '\x01'), false,
         "top-down.bmp : largeur ou hauteur n\xE9gative, seules les images stock\xE9"
         "es de bas en haut sont lues"},
        {"palette.bmp", bmp_header_bytes(4, 4, 8) + std::string(48, '\x01'), true,
         "palette.bmp : image de 8 bits par pixel, seules les images de 24 bits sont lues"},
        {"packed.bmp", bmp_header_bytes(4, 4, 24, 1), false,
         "packed.bmp : image compress\xE9" "e, seules les images non compress\xE9" "es sont lues"},
        {"huge.bmp", bmp_header_bytes(20000, 20000), false,
         "huge.bmp : image trop grande, plus de 4096 pixels de c\xF4t\xE9"},
        // 54 bytes that once started the game at 2.9 GB.
        {"claims.bmp", bmp_header_bytes(4096, 4096), true,
         "claims.bmp : image trop grande, plus de 4194304 pixels en tout"},
        {"os2.bmp", os2_bmp_file_bytes(distinct_rgb_picture(4, 4)), false,
         "os2.bmp : en-t\xEAte OS/2 de 12 octets, seuls les en-t\xEAtes Windows de 40 octets ou plus sont lus"},
        {"huge.jpg", encoded_picture_claiming("jpg", 2049, 2048), false,
         "huge.jpg : image trop grande, plus de 4194304 pixels en tout"},
        {"tall.jpg", encoded_picture_claiming("jpg", 1, 30000), false,
         "tall.jpg : image trop grande, plus de 4096 pixels de c\xF4t\xE9"},
        // Only a ".jpg" goes to the JPEG decoder and only a ".bmp" to the BMP reader: any
        // other name, or another format under those names, cannot be decoded.
        {"picture.png", encoded_picture_claiming("png", 8, 8), false, "picture.png"},
        {"picture.gif", picture_with_convert(distinct_rgb_picture(8, 8), "gif"), false, "picture.gif"},
        {"picture.jpeg", encoded_picture_claiming("jpg", 8, 8), false, "picture.jpeg"},
        {"picture", encoded_picture_claiming("jpg", 8, 8), false, "picture"},
        {"png.jpg", encoded_picture_claiming("png", 8, 8), false, "png.jpg"},
        {"bmp.jpg", valid, false, "bmp.jpg"},
        {"cmyk.jpg", picture_with_convert(distinct_rgb_picture(8, 8), "jpg", "-colorspace CMYK"), false, "cmyk.jpg"},
        {"targa.jpg", std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\xFF\xFF\xFF\xFF\x18\0", 18) + "pixels", false,
         "targa.jpg"},
        {"broken.jpg", "this is not a picture at all", false, "broken.jpg"},
        {"cut.jpg", truncated(encoded_picture_claiming("jpg", 8, 8), 100), false, "cut.jpg"},
    };
    for (const PictureFailure& c : cases) {
        // The fault ends the process, so each case needs a child. The first function runs the
        // load, and the second prepares the directory it runs in.
        ChildOutcome outcome = run_in_child(
            [&] {
                open_test_window();
                GLuint name = 0;
                int32_t width = 0;
                int32_t height = 0;
                // Nothing follows the call: if it returned, the child would end with the harness's
                // status and not with 1, and the case would fail.
                load_image_texture(c.path, c.transparent, name, width, height);
            },
            [&] {
                // Made for every case, so that for the two paths under Images it is the file that
                // is missing and not its directory.
                std::filesystem::create_directory("Images");
                if (!c.bytes.empty())
                    write_whole_file(c.path, c.bytes);
            });
        expect_ended_with(outcome, c.text, c.path);
    }
}

// load_image_texture is bypassed here, so these checks cannot rest on it having looked at the file
// first. No child opens a window, so the fault has to be found before OpenGL is needed.
TEST(PictureLoadingFailure, ReadersOnTheirOwnCheckTheFileToo)
{
    // A 2 by 2 picture has rows of 6 bytes padded to 8, 70 bytes in all; 40 of them end inside the
    // headers.
    const std::string shortFile = truncated(bmp_file_bytes(distinct_rgb_picture(2, 2)), 40);
    ChildOutcome missingSize = run_in_child([] {
        int32_t width = 0;
        int32_t height = 0;
        read_bmp_size("gone.bmp", width, height);
    });
    expect_ended_with(missingSize, "gone.bmp", "read_bmp_size of a missing file");

    ChildOutcome shortSize = run_in_child(
        [] {
            int32_t width = 0;
            int32_t height = 0;
            read_bmp_size("x.bmp", width, height);
        },
        [&] { write_whole_file("x.bmp", shortFile); });
    expect_ended_with(shortSize, ShortHeader, "read_bmp_size of a 40-byte file");

    ChildOutcome missingOpaque = run_in_child([] { upload_bmp_opaque("gone.bmp"); });
    expect_ended_with(missingOpaque, "gone.bmp", "upload_bmp_opaque of a missing file");
    ChildOutcome missingKeyed = run_in_child([] { upload_bmp_keyed("gone.bmp"); });
    expect_ended_with(missingKeyed, "gone.bmp", "upload_bmp_keyed of a missing file");
}

// The twelve pictures are made once and linked into each child's directory.
class GameTexturesFailure : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Held by a static pointer because the suite's set-up has no fixture object, and the
        // directory must outlast each test: the children's links point into it.
        pictures = new TemporaryDirectory;
        write_game_pictures(pictures->path);
    }
    static void TearDownTestSuite()
    {
        delete pictures;
        pictures = nullptr;
    }

    // The game's pictures but the missing ones, and these written in place of theirs.
    static ChildOutcome load_without(const std::vector<std::string>& missing,
                                     const std::vector<std::pair<std::string, std::string>>& replaced = {})
    {
        // The function run in the child captures nothing, while the one that prepares the
        // directory refers to the arguments, which live until run_in_child returns.
        return run_in_child([] {
            open_test_window();
            load_game_textures();
        },
                            [&] {
                                std::filesystem::create_directory("Images");
                                // A picture is left out when its path is among the missing, spelt
                                // exactly as in GamePictureFiles. A misspelt one would leave every
                                // picture in place, and the load would then succeed.
                                for (const GamePictureFile& picture : GamePictureFiles)
                                    if (std::find(missing.begin(), missing.end(), picture.path) == missing.end())
                                        std::filesystem::create_symlink(pictures->path + "/" + picture.path,
                                                                        picture.path);
                                for (const auto& [path, bytes] : replaced) {
                                    // The link has to go first: writing through it would overwrite
                                    // the shared picture and spoil the tests that follow.
                                    std::filesystem::remove(path);
                                    write_whole_file(path, bytes);
                                }
                            });
    }

    static TemporaryDirectory* pictures;
};

TemporaryDirectory* GameTexturesFailure::pictures = nullptr;

TEST_F(GameTexturesFailure, StopsAtTheFirstMissingPictureTheMenusFirstThenInIndexOrder)
{
    struct MissingCase {
        std::vector<std::string> missing;
        std::string text;
    };
    // The cases with two missing files fix the order. Homere is listed before Bloc3 but Bloc3 is
    // reported, so the order of this list plays no part; the menu's background is reported ahead
    // of both Cerbere and background1.
    const MissingCase cases[] = {
        {{"Images/Bloc3.jpg"}, "Images/Bloc3.jpg"},
        {{"Images/Homere.bmp", "Images/Bloc3.jpg"}, "Images/Bloc3.jpg"},
        {{"Images/backgroundmenu.jpg", "Images/Cerbere.bmp"}, "Images/backgroundmenu.jpg"},
        {{"Images/backgroundmenu.jpg", "Images/background1.jpg"}, "Images/backgroundmenu.jpg"},
        {{"Images/Cerbere.bmp", "Images/Bloc2.jpg"}, "Images/Bloc2.jpg"},
        {{"Images/backgroundmenu.jpg"}, "Images/backgroundmenu.jpg"},
        {{"Images/background1.jpg"}, "Images/background1.jpg"},
    };
    for (const MissingCase& c : cases)
        expect_ended_with(load_without(c.missing), c.text, "missing " + c.text);
}

TEST_F(GameTexturesFailure, StopsAtThePictureThatTakesAllOfThemOverTheirLimit)
{
    // Each of the two backgrounds as large as a picture may be: together
    // exactly the limit, the menu's loaded before the others.
    const std::string largest = encoded_picture_claiming("jpg", 2048, 2048);
    // Each large picture has 2048 * 2048 = 4194304 pixels, and two make 8388608, which is still
    // allowed. The next picture goes over the limit whatever its size, so the name in the text
    // also shows that background1 is loaded before Bloc2.
    ChildOutcome outcome =
        load_without({}, {{"Images/backgroundmenu.jpg", largest}, {"Images/background1.jpg", largest}});
    expect_ended_with(outcome,
                      "Images/Bloc2.jpg : images trop grandes, plus de 8388608 pixels pour toutes les images du jeu",
                      "two pictures of 2048 x 2048 before the others");
}

TEST_F(GameTexturesFailure, LoadsEveryPictureWhenAllArePresent)
{
    // A child that returns from loading ends with the harness's own status 124.
    ChildOutcome outcome = load_without({});
    // Guards the tests above: if the linked pictures did not load when complete, a failure there
    // would prove nothing about the missing file.
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 124);
    EXPECT_FALSE(outcome.errorFileWritten);
}

TEST(FontLoadingFailure, EndsWithTheFreeTypeText)
{
    const std::string text = "FT_New_Face failed (there is probably a problem with your font file)";
    // The empty entry stands for a file that is not written at all, as the test on its first
    // character below decides. Both faults must give the same text.
    const char* const fontFiles[] = {"", "not a font, only some bytes"};
    for (const char* bytes : fontFiles) {
        // The child opens no window, so the font file has to be refused before any texture is
        // made.
        ChildOutcome outcome = run_in_child([] { load_font(FontTable[GameFont], "Images/arial.ttf", 60); },
                                            [&] {
                                                std::filesystem::create_directory("Images");
                                                if (*bytes)
                                                    write_whole_file("Images/arial.ttf", bytes);
                                            });
        expect_ended_with(outcome, text, *bytes ? "a file that is no font" : "a missing font");
    }
}

}
