#include "gfx/jpeg_decoding.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// R, G, B and an opaque fourth byte: the GL takes such rows as they are,
// where three bytes a pixel must be widened first.
constexpr int RgbxComponents = 4;

// libjpeg ends the process on an error unless its handler jumps out.
struct Errors {
    jpeg_error_mgr library;
    std::jmp_buf escape;
};

void jump_out(j_common_ptr decoder)
{
    std::longjmp(reinterpret_cast<Errors*>(decoder->err)->escape, 1);
}

// Warnings (data that runs out, stray bytes) would go to standard error.
void say_nothing(j_common_ptr) {}

// Only libjpeg's calls and trivially destroyed locals between the jump and
// its landing, as longjmp needs: the sink's calls have returned before each
// call of libjpeg.
bool decode_into(jpeg_decompress_struct& decoder, Errors& errors, const uint8_t* bytes, size_t byteCount,
                 int32_t width, int32_t height, const JpegRowSink& sink)
{
    if (setjmp(errors.escape) != 0)
        return false;
    jpeg_mem_src(&decoder, bytes, static_cast<unsigned long>(byteCount));
    jpeg_read_header(&decoder, TRUE);
    if (decoder.image_width != JDIMENSION(width) || decoder.image_height != JDIMENSION(height))
        return false;
    decoder.out_color_space = JCS_EXT_RGBX;
    jpeg_start_decompress(&decoder);
    if (decoder.output_components != RgbxComponents)
        return false;
    while (decoder.output_scanline < decoder.output_height) {
        const int32_t index = int32_t(decoder.output_scanline);
        JSAMPROW row = sink.roomFor(index);
        jpeg_read_scanlines(&decoder, &row, 1);
        sink.rowDone(index);
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

}

bool decode_jpeg_rows(const uint8_t* bytes, size_t byteCount, int32_t width, int32_t height,
                      const JpegRowSink& sink)
{
    jpeg_decompress_struct decoder;
    Errors errors;
    decoder.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = jump_out;
    errors.library.output_message = say_nothing;
    jpeg_create_decompress(&decoder);
    const bool decoded = decode_into(decoder, errors, bytes, byteCount, width, height, sink);
    jpeg_destroy_decompress(&decoder);
    return decoded;
}

bool decode_jpeg_rgbx(const uint8_t* bytes, size_t byteCount, int32_t width, int32_t height,
                     std::vector<uint8_t>& pixels)
{
    const size_t rowBytes = size_t(width) * RgbxComponents;
    pixels.assign(rowBytes * size_t(height), 0);
    uint8_t* rows = pixels.data();
    return decode_jpeg_rows(bytes, byteCount, width, height,
                            {[rows, rowBytes](int32_t row) { return rows + rowBytes * size_t(row); }, [](int32_t) {}});
}
