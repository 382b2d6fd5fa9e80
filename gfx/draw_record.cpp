#include "gfx/draw_record.h"

#include "gfx/sprites.h"
#include "gfx/text.h"

#include <algorithm>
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

bool same_call(const DrawCall& a, const DrawCall& b)
{
    return a.kind == b.kind && a.blended == b.blended && a.texture == b.texture && a.font == b.font &&
           a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.angle == b.angle &&
           a.scale == b.scale &&
           std::equal(a.colour, a.colour + 4, b.colour) && a.textStart == b.textStart &&
           a.textLength == b.textLength;
}

void draw_call(const DrawCall& call, const char* text)
{
    if (call.kind == DrawKind::Text)
        draw_text_call(call, text);
    else
        draw_sprite_call(call);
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

bool draw_record_unchanged()
{
    return SomethingDrawn && Noted.text == LastDrawn.text &&
           std::equal(Noted.calls.begin(), Noted.calls.end(), LastDrawn.calls.begin(), LastDrawn.calls.end(),
                      same_call);
}

void draw_noted_calls()
{
    RecordOpen = false;
    for (const DrawCall& call : Noted.calls)
        draw_call(call, Noted.text.data() + call.textStart);
    std::swap(Noted, LastDrawn);
    SomethingDrawn = true;
}

void drop_draw_record()
{
    RecordOpen = false;
}
