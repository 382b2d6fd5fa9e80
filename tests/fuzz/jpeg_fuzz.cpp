// Feeds arbitrary bytes to the JPEG marker walk, and whatever our checks
// accept to libjpeg, the way the game decodes its JPEG pictures: the walk
// must never read out of bounds, and nothing it lets through may crash
// the decoder or run it past the scans we allow.

#include "gfx/jpeg_decoding.h"
#include "gfx/jpeg_markers.h"

#include <vector>

namespace {

// Pictures the limits allow, kept small so that the fuzzer stays fast.
constexpr int64_t LargestFuzzedPixelCount = 1 << 20;

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const JpegMarkers markers = walk_jpeg_markers(data, size);
    if (markers.byteCount > size)
        __builtin_trap();
    if (!jpeg_rejection("fuzz.jpg", markers).empty() || markers.width * markers.height > LargestFuzzedPixelCount)
        return 0;
    std::vector<uint8_t> pixels;
    decode_jpeg_rgbx(data, markers.byteCount, int32_t(markers.width), int32_t(markers.height), pixels);
    return 0;
}
