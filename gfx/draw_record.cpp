#include "gfx/draw_record.h"

#include "gfx/sprites.h"
#include "gfx/text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

struct DrawRecord {
    std::vector<DrawCall> calls;
    std::string text; // the texts' bytes, back to back
};

// More than the busiest frame asks for, reserved once, so that noting a
// frame allocates nothing.
constexpr size_t ReservedCalls = 1024;
constexpr size_t ReservedTextBytes = 4096;

DrawRecord Noted;
DrawRecord LastDrawn;
bool RecordOpen = false;
bool SomethingDrawn = false;

bool same_call(const DrawRecord& aRecord, const DrawCall& a, const DrawRecord& bRecord, const DrawCall& b)
{
    return a.kind == b.kind && a.blended == b.blended && a.texture == b.texture && a.font == b.font &&
           a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.angle == b.angle &&
           a.scale == b.scale && std::equal(a.colour, a.colour + 4, b.colour) &&
           aRecord.text.compare(a.textStart, a.textLength, bRecord.text, b.textStart, b.textLength) == 0;
}

struct FrameExtent {
    float left, bottom, right, top; // frame units
};

// What a sprite call may cover: an upright sprite's place is its centre, and
// turned, it stays within its half diagonal.
FrameExtent sprite_extent(const DrawCall& call)
{
    if (call.kind == DrawKind::MirroredSprite)
        return {std::min(call.x, call.x + call.width), std::min(call.y, call.y + call.height),
                std::max(call.x, call.x + call.width), std::max(call.y, call.y + call.height)};
    float halfWidth = 0.5f * std::abs(call.width), halfHeight = 0.5f * std::abs(call.height);
    if (call.angle != 0)
        halfWidth = halfHeight = std::hypot(halfWidth, halfHeight);
    return {call.x - halfWidth, call.y - halfHeight, call.x + halfWidth, call.y + halfHeight};
}

// The pixels a sprite may colour. Texts change the whole frame: their
// glyphs' extents are not kept, and in play they change seldom.
void add_call_damage(FrameDamage& damage, const DrawCall& call)
{
    if (call.kind == DrawKind::Text) {
        damage.whole = true;
        return;
    }
    FrameExtent extent = sprite_extent(call);
    add_damage(damage, pixels_around(extent.left, extent.bottom, extent.right, extent.top));
}

void draw_call(const DrawCall& call, const char* text)
{
    if (call.kind == DrawKind::Text)
        draw_text_call(call, text);
    else
        draw_sprite_call(call);
}

// A frame whose first call paints every pixel opaque, as the screens'
// backgrounds do, shows nothing of the clear; clearing a part of the frame
// costs the software rasteriser a drawing of its own.
void clear_under(const DrawRecord& record)
{
    if (!record.calls.empty()) {
        const DrawCall& first = record.calls.front();
        bool opaqueUpright = first.kind == DrawKind::Sprite && !first.blended && first.texture != NoTexture &&
                             first.angle == 0;
        FrameExtent extent = sprite_extent(first);
        if (opaqueUpright && extent.left <= 0 && extent.bottom <= 0 && extent.right >= FrameWidth &&
            extent.top >= FrameHeight)
            return;
    }
    glClear(GL_COLOR_BUFFER_BIT);
}

void draw_all(const DrawRecord& record)
{
    for (const DrawCall& call : record.calls)
        draw_call(call, record.text.data() + call.textStart);
}

}

void open_draw_record()
{
    if (Noted.calls.capacity() == 0) {
        for (DrawRecord* record : {&Noted, &LastDrawn}) {
            record->calls.reserve(ReservedCalls);
            record->text.reserve(ReservedTextBytes);
        }
    }
    Noted.calls.clear();
    Noted.text.clear();
    RecordOpen = true;
}

void draw_or_note(DrawCall call, const char* text)
{
    if (!RecordOpen) {
        draw_call(call, text);
        return;
    }
    if (call.kind == DrawKind::Text) {
        call.textStart = uint32_t(Noted.text.size());
        Noted.text.append(text, call.textLength);
    }
    Noted.calls.push_back(call);
}

FrameDamage noted_changes()
{
    FrameDamage damage;
    damage.whole = !SomethingDrawn;
    size_t common = std::min(Noted.calls.size(), LastDrawn.calls.size());
    bool changedBefore = false;
    for (size_t index = 0; index < common && !damage.whole; ++index) {
        const DrawCall& noted = Noted.calls[index];
        const DrawCall& drawn = LastDrawn.calls[index];
        // A sprite of no texture of its own shows whatever the calls before it bound.
        bool bindsItsOwn = noted.kind == DrawKind::Text || noted.texture != NoTexture;
        if (same_call(Noted, noted, LastDrawn, drawn) && (bindsItsOwn || !changedBefore))
            continue;
        changedBefore = true;
        add_call_damage(damage, noted);
        add_call_damage(damage, drawn);
    }
    for (const DrawRecord* longer : {&Noted, &LastDrawn})
        for (size_t index = common; index < longer->calls.size(); ++index)
            add_call_damage(damage, longer->calls[index]);
    return damage;
}

void draw_noted_calls(const FrameDamage& within)
{
    RecordOpen = false;
    if (within.whole) {
        clear_under(Noted);
        draw_all(Noted);
    } else {
        // Each area is cleared and drawn whole, in the record's order, so
        // that its pixels come out as a drawing of the whole frame's would.
        glEnable(GL_SCISSOR_TEST);
        for (int index = 0; index < within.count; ++index) {
            const PixelArea& area = within.areas[index];
            glScissor(area.left, area.bottom, area.right - area.left, area.top - area.bottom);
            clear_under(Noted);
            draw_all(Noted);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    std::swap(Noted, LastDrawn);
    SomethingDrawn = true;
}

void drop_draw_record()
{
    RecordOpen = false;
}
