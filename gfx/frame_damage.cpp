/*
 * Rounds extents in frame units to pixel areas clipped to the frame, and folds them into a short
 * list in which no two areas overlap or touch. Callers start from an empty FrameDamage and add one
 * area at a time. Once whole is set, further areas are ignored.
 */
#include "gfx/frame_damage.h"

#include "gfx/frame_size.h"

#include <algorithm>
#include <cmath>

namespace {

bool is_empty(const PixelArea& area)
{
    return area.left >= area.right || area.bottom >= area.top;
}

bool overlap_or_touch(const PixelArea& a, const PixelArea& b)
{
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

PixelArea merged(const PixelArea& a, const PixelArea& b)
{
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

// Clamped before the cast, as converting a float beyond int32_t's range is undefined; an extent
// wholly off the frame ends up empty.
int32_t within(float value, float limit)
{
    return int32_t(std::clamp(value, 0.0f, limit));
}

}

// Left 10.5 and right 20.2 give 9 and 22.
PixelArea pixels_around(float left, float bottom, float right, float top)
{
    // The margin covers the rasteriser's rounding of edges that fall on pixel centres.
    return {within(std::floor(left) - 1, FrameWidth), within(std::floor(bottom) - 1, FrameHeight),
            within(std::ceil(right) + 1, FrameWidth), within(std::ceil(top) + 1, FrameHeight)};
}

void add_damage(FrameDamage& damage, PixelArea area)
{
    if (damage.whole || is_empty(area))
        return;
    // A merged area can reach areas that the new one alone did not.
    for (int index = 0; index < damage.count;) {
        if (overlap_or_touch(damage.areas[index], area)) {
            area = merged(area, damage.areas[index]);
            // The last area fills the gap, so each merge shortens the list and the restarts end.
            damage.areas[index] = damage.areas[--damage.count];
            index = 0;
        } else {
            ++index;
        }
    }
    if (damage.count == MostDamagedAreas) {
        damage.whole = true;
        return;
    }
    damage.areas[damage.count++] = area;
}

bool no_damage(const FrameDamage& damage)
{
    return !damage.whole && damage.count == 0;
}
