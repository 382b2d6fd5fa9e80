/*
 * Turns pictures held in memory into files and textures, and reads OpenGL's results back. BMP
 * files are assembled byte by byte from a header and bottom-up rows, so tests can give the header
 * unusual values; other formats pass through a temporary PAM file and the convert command.
 * Textures take the same route as a file on disk, inside a temporary directory that vanishes when
 * its owner goes out of scope. Failures of commands or directory creation are thrown as
 * exceptions.
 */
#include "tests/gfx/test_pictures.h"

#include "tests/support/child_process.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// Lowest byte first, as BMP stores its numbers: 54 becomes 36 00 00 00 in hexadecimal.
void append_u32(std::string& bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(char((value >> shift) & 0xFF));
}

void append_u16(std::string& bytes, uint16_t value)
{
    bytes.push_back(char(value & 0xFF));
    bytes.push_back(char(value >> 8));
}

// Overwrites four bytes that must already exist; the string does not grow.
void set_u32(std::string& bytes, size_t at, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes[at + size_t(shift / 8)] = char((value >> shift) & 0xFF);
}

// Highest byte first, as PNG and JPEG store sizes: 300 in two bytes becomes 01 2C. Bits above
// byteCount bytes are dropped.
void set_big_endian(std::string& bytes, size_t at, uint32_t value, int byteCount)
{
    for (int byte = 0; byte < byteCount; ++byte)
        bytes[at + size_t(byte)] = char((value >> (8 * (byteCount - 1 - byte))) & 0xFF);
}

// The stored rows of a 24-bit BMP, bottom row first, B, G, R, each padded to 4 bytes.
std::string bmp_rows(const TestPicture& picture)
{
    std::string bytes;
    // A width of 2 gives 6 bytes and 2 of filler. The outer remainder turns 4 into 0 for rows that
    // already fit, such as 12 bytes for a width of 4.
    size_t filler = (4 - (size_t(picture.width) * 3) % 4) % 4;
    for (int32_t row = picture.height - 1; row >= 0; --row) {
        for (int32_t column = 0; column < picture.width; ++column) {
            const uint8_t* rgb = picture.pixel(column, row);
            bytes.push_back(char(rgb[2]));
            bytes.push_back(char(rgb[1]));
            bytes.push_back(char(rgb[0]));
        }
        bytes.append(filler, '\0');
    }
    return bytes;
}

void run_command(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("command failed: " + command);
}

}

// Each channel is a sum kept modulo 256. Column 3 of row 1 gives 140, 70, 168.
TestPicture distinct_rgb_picture(int32_t width, int32_t height)
{
    TestPicture picture{width, height, 3, {}};
    for (int32_t row = 0; row < height; ++row)
        for (int32_t column = 0; column < width; ++column) {
            picture.pixels.push_back(uint8_t(20 + 40 * column));
            picture.pixels.push_back(uint8_t(10 + 60 * row));
            picture.pixels.push_back(uint8_t(200 - 7 * column - 11 * row));
        }
    return picture;
}

std::string bmp_header_bytes(int32_t width, int32_t height, uint16_t bitCount, uint32_t compression)
{
    // Rounds the row up to a multiple of 4: 5 pixels are 15 bytes, stored as 16. Three bytes per
    // pixel are assumed whatever bitCount says. A negative size counts by its magnitude here,
    // while its field below keeps the sign in two's complement.
    uint32_t rowBytes = (uint32_t(std::abs(width)) * 3 + 3) / 4 * 4;
    uint32_t dataBytes = rowBytes * uint32_t(std::abs(height));
    std::string bytes = "BM";
    append_u32(bytes, 54 + dataBytes);
    append_u32(bytes, 0);
    append_u32(bytes, 54);
    append_u32(bytes, 40);
    append_u32(bytes, uint32_t(width));
    append_u32(bytes, uint32_t(height));
    append_u16(bytes, 1);
    append_u16(bytes, bitCount);
    append_u32(bytes, compression);
    append_u32(bytes, dataBytes);
    append_u32(bytes, 2835);
    append_u32(bytes, 2835);
    append_u32(bytes, 0);
    append_u32(bytes, 0);
    return bytes;
}

std::string bmp_file_bytes(const TestPicture& picture)
{
    return bmp_header_bytes(picture.width, picture.height) + bmp_rows(picture);
}

std::string bmp_file_bytes_at(const TestPicture& picture, uint32_t infoHeaderSize, uint32_t pixelOffset)
{
    std::string bytes = bmp_header_bytes(picture.width, picture.height);
    // The pixel offset is at byte 10, after the two letters and two 32-bit fields; the info
    // header's size follows at 14. The other fields stay as they were.
    set_u32(bytes, 10, pixelOffset);
    set_u32(bytes, 14, infoHeaderSize);
    // An offset of 70 adds 16 filler bytes. At 54 or less nothing is added and the rows follow the
    // header directly, whatever the field claims.
    if (pixelOffset > bytes.size())
        bytes.append(pixelOffset - bytes.size(), '\x5A');
    return bytes + bmp_rows(picture);
}

std::string os2_bmp_file_bytes(const TestPicture& picture)
{
    std::string bytes = "BM";
    append_u32(bytes, 0);
    append_u32(bytes, 0);
    // The rows start at 26: 14 bytes of file header and 12 of info header.
    append_u32(bytes, 26);
    append_u32(bytes, 12);
    append_u16(bytes, uint16_t(picture.width));
    append_u16(bytes, uint16_t(picture.height));
    append_u16(bytes, 1);
    append_u16(bytes, 24);
    bytes += bmp_rows(picture);
    // The file size was written as 0 at byte 2 and is filled in once the rows are there.
    set_u32(bytes, 2, uint32_t(bytes.size()));
    return bytes;
}

std::string picture_with_convert(const TestPicture& picture, const std::string& extension, const std::string& options)
{
    TemporaryDirectory directory;
    const std::string path = directory.path + "/picture." + extension;
    write_with_convert(picture, path, "", options);
    // The bytes are in the returned string before the directory and its file are removed.
    return read_whole_file(path);
}

std::string encoded_picture_claiming(const std::string& format, uint32_t width, uint32_t height)
{
    std::string bytes = picture_with_convert(distinct_rgb_picture(8, 8), format);
    if (format == "png") {
        // A PNG has its width at byte 16, after the 8-byte signature and the first chunk's length
        // and type; the height follows.
        set_big_endian(bytes, 16, width, 4);
        set_big_endian(bytes, 20, height, 4);
        return bytes;
    }
    // The baseline frame header: FF C0, length, precision, height, width.
    size_t frame = bytes.find("\xFF\xC0");
    if (frame == std::string::npos)
        throw std::runtime_error("no frame header in ImageMagick's " + format);
    // Any format other than "png" is handled as JPEG, whose size fields have 16 bits, so only the
    // low half of width and height is written.
    set_big_endian(bytes, frame + 5, height, 2);
    set_big_endian(bytes, frame + 7, width, 2);
    return bytes;
}

void write_with_convert(const TestPicture& picture, const std::string& path, const std::string& format,
                        const std::string& options)
{
    std::string pamPath = path + ".pam";
    // PAM is used because it carries either three or four channels. The pixel bytes follow the
    // text header as they are, so there must be width * height * channels of them.
    std::string pam = "P7\nWIDTH " + std::to_string(picture.width) + "\nHEIGHT " + std::to_string(picture.height) +
                      "\nDEPTH " + std::to_string(picture.channels) + "\nMAXVAL 255\nTUPLTYPE " +
                      (picture.channels == 4 ? "RGB_ALPHA" : "RGB") + "\nENDHDR\n";
    pam.append(picture.pixels.begin(), picture.pixels.end());
    write_whole_file(pamPath, pam);
    // A prefix such as "PNG8:" makes convert use that format; without one the file's extension
    // decides.
    std::string output = format.empty() ? path : format + ":" + path;
    // Options stay outside the quotes so that the shell splits them into separate arguments.
    run_command("convert '" + pamPath + "' " + options + " '" + output + "'");
    std::filesystem::remove(pamPath);
}

TemporaryDirectory::TemporaryDirectory()
{
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array, not
    // a pointer to a literal.
    char pattern[] = "/tmp/tarmigo-gfx-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made)
        throw std::runtime_error("mkdtemp failed");
    path = made;
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing, which would end the program in
    // a destructor.
    std::filesystem::remove_all(path, ignored);
}

// Needs a current OpenGL context. The BMP file exists only during this call, so the record's path
// cannot be loaded again later.
Texture load_test_texture(const TestPicture& picture, bool transparent)
{
    TemporaryDirectory directory;
    std::string path = directory.path + "/sprite.bmp";
    write_whole_file(path, bmp_file_bytes(picture));
    Texture texture{};
    load_texture(texture, path, transparent);
    return texture;
}

// Leaves the texture bound and the pack alignment at 1. Any format but GL_RGBA is counted as three
// bytes per texel.
TextureImage read_texture(GLuint name, GLenum format)
{
    TextureImage image{};
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &image.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &image.height);
    size_t channels = format == GL_RGBA ? 4 : 3;
    image.bytes.resize(size_t(image.width) * size_t(image.height) * channels);
    // With the default alignment of 4, a row of 5 RGB texels would take 16 bytes instead of 15 and
    // run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, image.bytes.data());
    return image;
}

std::vector<uint8_t> read_frame_rgb()
{
    std::vector<uint8_t> frame(1024 * 768 * 3);
    // Reads the window's back buffer, so the window's framebuffer must be bound and the frame not
    // yet swapped.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1024, 768, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
    return frame;
}

void write_frame_png(const std::vector<uint8_t>& frame, const std::string& path)
{
    // OpenGL reads bottom row first; a picture file starts at the top.
    std::string ppm = "P6\n1024 768\n255\n";
    // Each row is 3072 bytes, and the last one in memory, from byte 2,356,224, is written first.
    // The frame must hold all 768 rows.
    for (int row = 767; row >= 0; --row)
        ppm.append(frame.begin() + row * 1024 * 3, frame.begin() + (row + 1) * 1024 * 3);
    std::string ppmPath = path + ".ppm";
    write_whole_file(ppmPath, ppm);
    run_command("convert '" + ppmPath + "' '" + path + "'");
    std::filesystem::remove(ppmPath);
}
