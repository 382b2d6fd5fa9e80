#pragma once
// Pictures the graphics tests write and read back: BMP bytes built here,
// other formats through ImageMagick, textures read back from OpenGL.

#include "gfx/texture_table.h"

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

// Pixels top row first, channels bytes each (3: R, G, B; 4: R, G, B, A).
struct TestPicture {
    int32_t width;
    int32_t height;
    int channels;
    std::vector<uint8_t> pixels;

    const uint8_t* pixel(int32_t column, int32_t row) const
    {
        return pixels.data() + (size_t(row) * size_t(width) + size_t(column)) * size_t(channels);
    }
};

// An RGB picture whose every pixel is distinct and none is black.
TestPicture distinct_rgb_picture(int32_t width, int32_t height);

// A 24-bit BMP file, rows stored bottom-up with their filler.
std::string bmp_file_bytes(const TestPicture& picture);

// A 54-byte BMP header with the given fields, the rest as a 24-bit file has them.
std::string bmp_header_bytes(int32_t width, int32_t height, uint16_t bitCount = 24, uint32_t compression = 0);

// The BMP file with its pixel rows at a later offset: the 54-byte header
// claims infoHeaderSize bytes of info header and the rows at pixelOffset,
// and the bytes between are filled with 0x5A.
std::string bmp_file_bytes_at(const TestPicture& picture, uint32_t infoHeaderSize, uint32_t pixelOffset);

// An OS/2 BMP file: a 12-byte info header with 16-bit sizes, then the rows.
std::string os2_bmp_file_bytes(const TestPicture& picture);

// The file ImageMagick writes for the picture under this extension, with these options.
std::string picture_with_convert(const TestPicture& picture, const std::string& extension,
                                 const std::string& options = "");

// A small picture written by ImageMagick as "jpg" or "png", its header then
// changed to claim width x height (the pixel data stays that of the small one).
std::string encoded_picture_claiming(const std::string& format, uint32_t width, uint32_t height);

// Writes the picture through ImageMagick's convert. format forces an output
// flavour ("PNG32", "PNG8"); options go before the output name.
void write_with_convert(const TestPicture& picture, const std::string& path, const std::string& format = "",
                        const std::string& options = "");

// A fresh directory under /tmp, removed with everything in it at the end of its scope.
struct TemporaryDirectory {
    std::string path;
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
};

// A texture record loaded from the picture through a BMP file, as the game loads its sprites.
Texture load_test_texture(const TestPicture& picture, bool transparent);

// Level 0 of a texture as tightly packed bytes (3 per texel for GL_RGB,
// 4 for GL_RGBA), with its size.
struct TextureImage {
    int32_t width;
    int32_t height;
    std::vector<uint8_t> bytes;
};
TextureImage read_texture(GLuint name, GLenum format);

// The whole 1024 x 768 back buffer as RGB, bottom row first, as OpenGL reads it.
std::vector<uint8_t> read_frame_rgb();
// Writes a frame from read_frame_rgb as a PNG (through a PPM and convert).
void write_frame_png(const std::vector<uint8_t>& frame, const std::string& path);
