#include "gfx/jpeg_file.h"

#include "gfx/file_part.h"
#include "gfx/jpeg_decoding.h"
#include "gfx/jpeg_markers.h"
#include "gfx/picture_size.h"

#include "common/common.h"

#include <utility>

namespace {

// Room for the segments before the frame header (an Exif thumbnail, a colour profile).
constexpr uint64_t LargestJpegHeaderBytes = uint64_t(1) << 20;
// A photograph at the best quality takes 1 to 2 bytes a pixel.
constexpr uint64_t LargestJpegBytesPerPixel = 8;

}

JpegFile read_checked_jpeg_file(const std::string& path)
{
    std::vector<uint8_t> bytes = read_file_part(path, 0, LargestJpegHeaderBytes);
    JpegMarkers markers = walk_jpeg_markers(bytes.data(), bytes.size());
    // The size first, from the header alone: it bounds how much more is read.
    if (!markers.startsAsJpeg || markers.width == 0)
        abort_with_message(path);
    std::string tooLarge = picture_size_rejection(path, markers.width, markers.height);
    if (!tooLarge.empty())
        abort_with_message(tooLarge);
    if (bytes.size() == LargestJpegHeaderBytes) {
        const uint64_t pixels = uint64_t(markers.width * markers.height);
        bytes = read_file_part(path, 0, LargestJpegHeaderBytes + LargestJpegBytesPerPixel * pixels);
        markers = walk_jpeg_markers(bytes.data(), bytes.size());
    }
    std::string rejection = jpeg_rejection(path, markers);
    if (!rejection.empty())
        abort_with_message(rejection);
    bytes.resize(markers.byteCount);
    return {std::move(bytes), int32_t(markers.width), int32_t(markers.height)};
}

JpegPicture read_jpeg_file(const std::string& path)
{
    return decode_jpeg_file(read_checked_jpeg_file(path), path);
}

JpegPicture decode_jpeg_file(const JpegFile& file, const std::string& path)
{
    JpegPicture picture;
    picture.width = file.width;
    picture.height = file.height;
    if (!decode_jpeg_rgbx(file.bytes.data(), file.bytes.size(), picture.width, picture.height, picture.pixels))
        abort_with_message(path);
    return picture;
}
