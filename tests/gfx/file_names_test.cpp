/*
 * Checks how a file's extension is found and lowered. Each path goes through the two steps by hand
 * and through loader_extension, which must give the same result.
 */
#include "gfx/file_names.h"

#include <gtest/gtest.h>

namespace {

struct ExtensionCase {
    const char* path;
    const char* extension;        // as file_extension gives it
    const char* lowerExtension;   // after lower_case_in_place
};

const ExtensionCase ExtensionCases[] = {
    {"Images/Piece.BMP", "BMP", "bmp"},
    {"Images/background1.jpg", "jpg", "jpg"},
    {"picture", "", ""},
    {".bmp", "", ""},             // a leading dot does not count
    {"picture.", "", ""},         // nothing after the dot
    {"dir.d/picture", "d/picture", "d/picture"},   // separators do not stop the search
    {"a.b.PnG", "PnG", "png"},
    {"x", "", ""},
    {"", "", ""},
    {"a.", "", ""},
    {"a.b", "b", "b"},
};

TEST(FileExtension, TakesWhatFollowsTheLastDotThatCounts)
{
    for (const ExtensionCase& c : ExtensionCases) {
        std::string extension = file_extension(c.path);
        EXPECT_EQ(extension, c.extension) << c.path;
        lower_case_in_place(extension);
        EXPECT_EQ(extension, c.lowerExtension) << c.path;
        EXPECT_EQ(loader_extension(c.path), c.lowerExtension) << c.path;
    }
}

TEST(LowerCaseInPlace, LowersAsciiLettersOnly)
{
    // The signs @, [, ` and { sit directly beside the letter ranges in ASCII, so a range one too
    // wide would change them. Bytes above 127 must stay as they are, even those that are capitals
    // in Latin-1.
    std::string text = "AZaz09 _-\xC9\xE9\xC0[@`{";
    lower_case_in_place(text);
    EXPECT_EQ(text, "azaz09 _-\xC9\xE9\xC0[@`{");
}

}
