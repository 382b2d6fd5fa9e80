/*
 * Loads a JPEG picture and, when its size is exactly the frame's, gives it a frame buffer of its
 * own. The checked file's rows are decoded through a sink into one small band, which goes to
 * whatever texture is bound each time it fills. Otherwise the picture is decoded whole and
 * uploaded as a plain texture, with frameBuffer left at 0.
 */
#define GL_GLEXT_PROTOTYPES
#include "gfx/jpeg_frame_upload.h"

#include "common/common.h"
#include "gfx/frame_size.h"
#include "gfx/gl_capabilities.h"
#include "gfx/jpeg_decoding.h"
#include "gfx/jpeg_file.h"
#include "gfx/jpeg_upload.h"
#include "gfx/texture_frame_buffer.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int32_t BandRows = 32;
constexpr size_t BytesPerPixel = 4;

// Decoded top row first, each band goes in turned over, as the frame
// buffer's rows come bottom first.
bool decode_into_bound_texture(const JpegFile& file)
{
    const size_t rowBytes = BytesPerPixel * size_t(file.width);
    std::vector<uint8_t> band(rowBytes * size_t(BandRows));
    auto bandRow = [&](int32_t index) { return band.begin() + long(rowBytes * size_t(index)); };
    JpegRowSink sink;
    sink.roomFor = [&](int32_t row) { return &*bandRow(row % BandRows); };
    sink.rowDone = [&](int32_t row) {
        const int32_t rows = row % BandRows + 1;
        // Waits for a full band or the last row, whose band may be shorter: with a height of 100,
        // row 31 sends 32 rows to y = 68, and row 99 sends 4 to y = 0.
        if (rows < BandRows && row + 1 < file.height)
            return;
        for (int32_t top = 0, last = rows - 1; top < last; ++top, --last)
            std::swap_ranges(bandRow(top), bandRow(top + 1), bandRow(last));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, file.height - row - 1, file.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
    };
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const bool decoded = decode_jpeg_rows(file.bytes.data(), file.bytes.size(), file.width, file.height, sink);
    glPopClientAttrib();
    return decoded;
}

}

Texture upload_jpeg_frame_picture(const std::string& path)
{
    const JpegFile file = read_checked_jpeg_file(path);
    Texture picture{0, file.width, file.height, false};
    TextureFrameBuffer target;
    const bool fillsFrame = file.width == int32_t(FrameWidth) && file.height == int32_t(FrameHeight);
    // The frame buffer is tried last, so the fallback never leaves one behind: a failed attempt
    // has already deleted its own objects.
    if (!fillsFrame || !gl_offers_frame_buffers() || !make_texture_frame_buffer(target, file.width, file.height,
                                                                                  GL_NEAREST)) {
        picture.name = upload_jpeg_picture(path, decode_jpeg_file(file, path));
        return picture;
    }
    glBindTexture(GL_TEXTURE_2D, target.texture);
    if (!decode_into_bound_texture(file))
        abort_with_message(path);
    picture.name = target.texture;
    picture.frameBuffer = target.buffer;
    return picture;
}
