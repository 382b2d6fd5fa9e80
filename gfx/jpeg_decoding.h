#pragma once
// JPEG pixels through libjpeg, from bytes already checked (gfx/jpeg_markers.h).

#include <cstddef>
#include <cstdint>
#include <vector>

// Replaces pixels by the picture's width * height R, G, B, 255 pixels, top
// row first, and returns true; grey pictures come out as R = G = B. False when
// libjpeg refuses the bytes, or they give another size or a colour space
// that does not turn into RGB. Data that runs out early decodes as grey,
// as libjpeg leaves it.
bool decode_jpeg_rgbx(const uint8_t* bytes, size_t byteCount, int32_t width, int32_t height,
                     std::vector<uint8_t>& pixels);
