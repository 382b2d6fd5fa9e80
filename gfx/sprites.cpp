/*
 * Turns a texture, a position and two scales into a DrawCall measured in the texture's own pixels,
 * and hands it to draw_or_note. The frame test uses the same scaled size but draws nothing.
 */
#include "gfx/sprites.h"

#include "gfx/draw_record.h"

#include <algorithm>

void draw_sprite(const Texture& texture, float x, float y, float sx, float sy, float angle)
{
    DrawCall call;
    call.blended = texture.transparent;
    call.texture = texture.name;
    call.frameBuffer = texture.frameBuffer;
    call.width = sx * float(texture.width);
    call.height = sy * float(texture.height);
    // Moves from the given corner to the middle: x = 100 with a width of 32 gives 116.
    call.x = x + 0.5f * call.width;
    call.y = y + 0.5f * call.height;
    call.angle = angle;
    draw_or_note(call);
}

void draw_sprite_mirrored(const Texture& texture, float x, float y, float sx, float sy)
{
    DrawCall call;
    call.kind = DrawKind::MirroredSprite;
    call.blended = texture.transparent;
    call.texture = texture.name;
    call.frameBuffer = texture.frameBuffer;
    call.x = x;
    call.y = y;
    call.width = sx * float(texture.width);
    call.height = sy * float(texture.height);
    draw_or_note(call);
}

bool sprite_outside_frame(const Texture& texture, float x, float y, float sx, float sy)
{
    // A negative scale makes these negative, hence the min and max below.
    float w = sx * float(texture.width);
    float h = sy * float(texture.height);
    // An edge on the frame's border covers no pixel centre inside it.
    return std::max(x, x + w) <= 0 || std::min(x, x + w) >= FrameWidth || std::max(y, y + h) <= 0 ||
           std::min(y, y + h) >= FrameHeight;
}
