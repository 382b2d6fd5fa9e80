#include "gfx/draw_record.h"

#include "gfx/background_copy.h"
#include "gfx/call_drawing.h"
#include "gfx/frame_size.h"
#include "gfx/texture_table.h"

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
    return a.kind == b.kind && a.blended == b.blended && a.texture == b.texture &&
           a.frameBuffer == b.frameBuffer && a.font == b.font &&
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

// The index of the record's first text from the call given on, the record's size when none.
size_t next_text(const DrawRecord& record, size_t from)
{
    while (from < record.calls.size() && record.calls[from].kind != DrawKind::Text)
        ++from;
    return from;
}

// The changes of the sprites noted from noted up to notedEnd against those
// drawn from drawn up to drawnEnd, call by call, after the same text or
// from the records' start.
void add_changes_between_texts(FrameDamage& damage, size_t noted, size_t notedEnd, size_t drawn, size_t drawnEnd)
{
    bool changedBefore = false;
    for (; noted < notedEnd && drawn < drawnEnd; ++noted, ++drawn) {
        const DrawCall& notedCall = Noted.calls[noted];
        const DrawCall& drawnCall = LastDrawn.calls[drawn];
        // A sprite of no texture of its own shows whatever the calls before it bound.
        if (same_call(Noted, notedCall, LastDrawn, drawnCall) && (notedCall.texture != NoTexture || !changedBefore))
            continue;
        changedBefore = true;
        add_call_damage(damage, notedCall);
        add_call_damage(damage, drawnCall);
    }
    for (; noted < notedEnd; ++noted)
        add_call_damage(damage, Noted.calls[noted]);
    for (; drawn < drawnEnd; ++drawn)
        add_call_damage(damage, LastDrawn.calls[drawn]);
}

void draw_call(const DrawCall& call, const char* text)
{
    if (call.kind == DrawKind::Text)
        draw_text_call(call, text);
    else
        draw_sprite_call(call);
}

// Whether the record's first call paints every pixel opaque, as the screens'
// backgrounds do: then nothing of a clear shows.
bool covered_by_first_call(const DrawRecord& record)
{
    if (record.calls.empty())
        return false;
    const DrawCall& first = record.calls.front();
    bool opaqueUpright =
        first.kind == DrawKind::Sprite && !first.blended && first.texture != NoTexture && first.angle == 0;
    FrameExtent extent = sprite_extent(first);
    return opaqueUpright && extent.left <= 0 && extent.bottom <= 0 && extent.right >= FrameWidth &&
           extent.top >= FrameHeight;
}

bool overlap(const PixelArea& a, const PixelArea& b)
{
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// The record's calls from the first one given, in order, with the scissor on
// the area. A sprite that colours no pixel of it is left out, but its
// texture is bound all the same, for a later sprite of none of its own.
void draw_within(const DrawRecord& record, size_t first, const PixelArea& area)
{
    for (size_t index = first; index < record.calls.size(); ++index) {
        const DrawCall& call = record.calls[index];
        if (call.kind != DrawKind::Text) {
            FrameExtent extent = sprite_extent(call);
            if (!overlap(area, pixels_around(extent.left, extent.bottom, extent.right, extent.top))) {
                if (call.texture != NoTexture)
                    glBindTexture(GL_TEXTURE_2D, call.texture);
                continue;
            }
        }
        draw_call(call, record.text.data() + call.textStart);
    }
}

// The frame under the areas before the calls are drawn there: the
// background's pixels put back from their copy, or left for its call to
// draw, or else a clear, which for the software rasteriser is a drawing of
// its own. Returns the first call still to draw.
size_t prepare_areas(const DrawRecord& record, const PixelArea* areas, int count, bool scissored)
{
    if (covered_by_first_call(record))
        return restore_background(record.calls.front(), areas, count) ? 1 : 0;
    for (int index = 0; index < count; ++index) {
        const PixelArea& area = areas[index];
        if (scissored)
            glScissor(area.left, area.bottom, area.right - area.left, area.top - area.bottom);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    return 0;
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
    // Each record is taken text by text: the same texts in the same order
    // stay in order with the calls between them however many of those come
    // or go, as blocks do that enter and leave the view before the play
    // screen's texts. A text of one record only changes the whole frame.
    size_t noted = 0, drawn = 0; // where the calls after the last text start
    while (!damage.whole) {
        const size_t notedText = next_text(Noted, noted), drawnText = next_text(LastDrawn, drawn);
        add_changes_between_texts(damage, noted, notedText, drawn, drawnText);
        const bool notedEnds = notedText == Noted.calls.size(), drawnEnds = drawnText == LastDrawn.calls.size();
        if (notedEnds && drawnEnds)
            break;
        if (notedEnds || drawnEnds ||
            !same_call(Noted, Noted.calls[notedText], LastDrawn, LastDrawn.calls[drawnText]))
            damage.whole = true;
        noted = notedText + 1;
        drawn = drawnText + 1;
    }
    return damage;
}

void draw_noted_calls(const FrameDamage& within)
{
    RecordOpen = false;
    if (within.whole) {
        const PixelArea frame{0, 0, int32_t(FrameWidth), int32_t(FrameHeight)};
        draw_within(Noted, prepare_areas(Noted, &frame, 1, false), frame);
    } else {
        // Each area drawn in the record's order, so that its pixels come out
        // as a drawing of the whole frame's would.
        glEnable(GL_SCISSOR_TEST);
        size_t first = prepare_areas(Noted, within.areas, within.count, true);
        for (int index = 0; index < within.count; ++index) {
            const PixelArea& area = within.areas[index];
            glScissor(area.left, area.bottom, area.right - area.left, area.top - area.bottom);
            draw_within(Noted, first, area);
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
