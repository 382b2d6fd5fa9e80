#pragma once
// JPEG pixels through libjpeg, from bytes already checked (gfx/jpeg_markers.h).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Where decoded rows go: room for each row of R, G, B, 255 pixels as it
// comes, top row first, and a call once each row is there.
struct JpegRowSink {
    std::function<uint8_t*(int32_t row)> roomFor;
    std::function<void(int32_t row)> rowDone;
};

// Decodes the picture row by row into the sink, and returns true; false as
// decode_jpeg_rgbx says, with what the sink was given so far left to it.
bool decode_jpeg_rows(const uint8_t* bytes, size_t byteCount, int32_t width, int32_t height,
                      const JpegRowSink& sink);

// Replaces pixels by the picture's width * height R, G, B, 255 pixels, top
// row first, and returns true; grey pictures come out as R = G = B. False when
// libjpeg refuses the bytes, or they give another size or a colour space
// that does not turn into RGB. Data that runs out early decodes as grey,
// as libjpeg leaves it.
bool decode_jpeg_rgbx(const uint8_t* bytes, size_t byteCount, int32_t width, int32_t height,
                     std::vector<uint8_t>& pixels);
