/*
 * Hands the picture to libjpeg row by row, and the library writes the compressed data to an open
 * file. The calls have a fixed order: error handler, creation, destination, settings, start, rows,
 * finish.
 */
#include "tools/data_generator/jpeg_writer.h"

#include <cstdio>
#include <jpeglib.h>
#include <memory>
#include <stdexcept>

void write_jpeg(const std::string& path, const Image& image)
{
    // The pointer closes the file on return or exception, and skips fclose when the open failed.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        throw std::runtime_error("cannot write " + path);

    jpeg_compress_struct compressor;
    jpeg_error_mgr errors;
    compressor.err = jpeg_std_error(&errors);   // libjpeg's default handler ends the process
    jpeg_create_compress(&compressor);
    jpeg_stdio_dest(&compressor, file.get());

    compressor.image_width = image.width;
    compressor.image_height = image.height;
    compressor.input_components = 3;
    compressor.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space and overwrite the quality tables, so they
    // belong between the two.
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, JpegQuality, TRUE);
    jpeg_start_compress(&compressor, TRUE);

    static_assert(sizeof(Rgb) == 3, "rows are handed to libjpeg as packed RGB");
    // libjpeg advances next_scanline itself as it takes rows.
    while (compressor.next_scanline < compressor.image_height) {
        const Rgb* row = &image.pixels[static_cast<size_t>(compressor.next_scanline) * image.width];
        JSAMPROW rows[1] = {const_cast<JSAMPLE*>(reinterpret_cast<const JSAMPLE*>(row))};
        jpeg_write_scanlines(&compressor, rows, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);
}
