#include "gfx/bmp_upload.h"

#include "gfx/bmp_reader.h"
#include "gfx/texture_upload.h"

#include "common/common.h"

namespace {

// The picture's rows packed at 3 * width bytes; a missing file ends the game with its path.
uint8_t* read_existing_bmp(const std::string& path, int32_t& width, int32_t& height)
{
    if (!file_exists(path))
        abort_with_message(path);
    read_bmp_size(path, width, height);
    abort_unless_texture_fits(path, width, height);
    return read_bmp_rgb(path, width, height);
}

}

GLuint upload_bmp_opaque(const std::string& path)
{
    int32_t width = 0;
    int32_t height = 0;
    uint8_t* pixels = read_existing_bmp(path, width, height);
    // Row alignment 1: rows of exactly 3 * width bytes, whatever the width.
    // Kept with an opaque alpha, which the software rasteriser samples sooner.
    GLuint name = upload_texture(width, height, GL_RGBA8, GL_RGB, pixels, 1);
    delete[] pixels;
    return name;
}

GLuint upload_bmp_keyed(const std::string& path)
{
    int32_t width = 0;
    int32_t height = 0;
    uint8_t* pixels = read_existing_bmp(path, width, height);
    const size_t pixelCount = size_t(width) * size_t(height);
    uint8_t* keyed = new uint8_t[pixelCount * 4];
    for (size_t pixel = 0; pixel < pixelCount; ++pixel) {
        const uint8_t* rgb = pixels + pixel * 3;
        uint8_t* rgba = keyed + pixel * 4;
        rgba[0] = rgb[0];
        rgba[1] = rgb[1];
        rgba[2] = rgb[2];
        // Only exact black is cut away.
        rgba[3] = (rgb[0] | rgb[1] | rgb[2]) == 0 ? 0 : 255;
    }
    GLuint name = upload_texture(width, height, GL_RGBA8, GL_RGBA, keyed, 4);
    delete[] keyed;
    delete[] pixels;
    return name;
}
