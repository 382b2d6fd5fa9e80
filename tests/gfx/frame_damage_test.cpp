/*
 * Checks how changed areas become pixel rectangles of a 1024 x 768 frame and how add_damage()
 * gathers them. Areas are added one at a time, those that meet are joined, and too many separate
 * ones turn into whole-frame damage. Right and top edges are exclusive, so an area with equal left
 * and right is empty.
 */
#include "gfx/frame_damage.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

namespace {

auto edges(const PixelArea& area)
{
    return std::make_tuple(area.left, area.bottom, area.right, area.top);
}

FrameDamage damage_of(std::initializer_list<PixelArea> areas)
{
    FrameDamage damage;
    for (const PixelArea& area : areas)
        add_damage(damage, area);
    return damage;
}

TEST(FrameDamage, AnAreaInFrameUnitsCoversEveryPixelItMayTouchAndNoneOutsideTheFrame)
{
    struct Case {
        const char* what;
        float left, bottom, right, top;
        PixelArea pixels;
    };
    // Edges are rounded outwards, widened by one pixel and then held within the frame: 10.5 goes
    // to 10 and 9, 30.5 to 31 and 32. For 2917..2981 both sides end at 1024, which leaves an empty
    // area.
    const Case cases[] = {
        {"whole units", 100, 200, 164, 264, {99, 199, 165, 265}},
        {"fractions rounded out", 10.5f, 20.25f, 30.5f, 40.75f, {9, 19, 32, 42}},
        {"past the lower-left corner", -40, -8, 24, 56, {0, 0, 25, 57}},
        {"past the upper-right corner", 1000, 740, 1088, 832, {999, 739, 1024, 768}},
        {"wholly outside", 2917, 120, 2981, 232, {1024, 119, 1024, 233}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(edges(pixels_around(c.left, c.bottom, c.right, c.top)), edges(c.pixels)) << c.what;
}

TEST(FrameDamage, AreasThatOverlapOrTouchBecomeOneAndOthersStayApart)
{
    FrameDamage apart = damage_of({{0, 0, 10, 10}, {20, 20, 30, 30}});
    ASSERT_EQ(apart.count, 2);
    EXPECT_FALSE(apart.whole);

    FrameDamage touching = damage_of({{0, 0, 10, 10}, {10, 0, 20, 5}});
    ASSERT_EQ(touching.count, 1);
    EXPECT_EQ(edges(touching.areas[0]), edges(PixelArea{0, 0, 20, 10}));

    // The last joins the first two, and their union then reaches the third,
    // which the last alone does not touch.
    FrameDamage chained = damage_of({{0, 0, 10, 10}, {40, 0, 50, 10}, {50, 100, 60, 130}, {5, 5, 45, 100}});
    // Joined with the first two, the last area spans 0..50 by 0..100, and its corner at 50, 100
    // touches the third.
    ASSERT_EQ(chained.count, 1);
    EXPECT_EQ(edges(chained.areas[0]), edges(PixelArea{0, 0, 60, 130}));
}

TEST(FrameDamage, EmptyAreasAddNothingAndTooManyAreasMakeTheWholeFrame)
{
    FrameDamage none = damage_of({{5, 5, 5, 50}, {1024, 0, 1024, 768}});
    EXPECT_TRUE(no_damage(none));

    FrameDamage many;
    // Steps of 100 with a width of 10 leave gaps, so no two of these areas join.
    for (int area = 0; area < MostDamagedAreas; ++area)
        add_damage(many, {100 * area, 0, 100 * area + 10, 10});
    EXPECT_EQ(many.count, MostDamagedAreas);
    EXPECT_FALSE(many.whole);
    // At height 500 this area meets none of the others, so it is one too many.
    add_damage(many, {5, 500, 15, 510});
    EXPECT_TRUE(many.whole);
    EXPECT_FALSE(no_damage(many));
    EXPECT_FALSE(no_damage(WholeFrame));
}

}
