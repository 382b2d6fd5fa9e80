// The font the game rasterises, copied by the build with its licence.

#include "tests/data/data_files.h"

#include <gtest/gtest.h>

#include <string>

TEST(FontFile, IsLiberationSansRegularUnderTheGamesName)
{
    const FileBytes font = read_bytes(built_file("Images/arial.ttf"));
    ASSERT_FALSE(font.empty());
    EXPECT_EQ(font, read_bytes("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
}

TEST(FontFile, HasItsOpenFontLicenceBesideIt)
{
    const FileBytes licence = read_bytes(built_file("Images/arial.ttf.copyright"));
    const std::string text(licence.begin(), licence.end());
    EXPECT_NE(text.find("SIL Open Font License"), std::string::npos);
}
