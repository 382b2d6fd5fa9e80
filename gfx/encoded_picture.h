#pragma once
// The size a JPEG, PNG or GIF file claims, read from its header before the
// decoder allocates anything for it.

#include <cstddef>
#include <cstdint>

enum class PictureFormat { Unknown, Jpeg, Png, Gif };

struct EncodedPictureSize {
    PictureFormat format;   // by the file's first bytes
    int64_t width;          // both 0 when the header gives no size,
    int64_t height;         // or gives 0 for a side
};

// JPEG: the first frame header, found by walking the markers as the
// decoder does; PNG: the IHDR chunk; GIF: the first image descriptor,
// which is what the decoder reads.
EncodedPictureSize encoded_picture_size(const uint8_t* bytes, size_t byteCount);
