#include "gfx/image_loading.h"

#include "gfx/bmp_reader.h"
#include "gfx/bmp_upload.h"
#include "gfx/encoded_picture.h"
#include "gfx/file_names.h"
#include "gfx/file_start.h"
#include "gfx/texture_upload.h"

#include "common/common.h"

#include <SDL_image.h>
#include <SDL_video.h>

#include <climits>
#include <vector>

namespace {

struct SurfaceLayout {
    int bitsPerPixel;
    Uint32 redMask, greenMask, blueMask, alphaMask;
    GLint internalFormat;
    GLenum format;
};

// Masks that put the bytes in memory in the order R, G, B (, A).
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
constexpr SurfaceLayout RgbaLayout{32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000, GL_RGBA8, GL_RGBA};
constexpr SurfaceLayout RgbLayout{24, 0x0000FF, 0x00FF00, 0xFF0000, 0, GL_RGB8, GL_RGB};
#else
constexpr SurfaceLayout RgbaLayout{32, 0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF, GL_RGBA8, GL_RGBA};
constexpr SurfaceLayout RgbLayout{24, 0xFF0000, 0x00FF00, 0x0000FF, 0, GL_RGB8, GL_RGB};
#endif

// SDL pads every surface row to a multiple of 4 bytes.
constexpr GLint SurfaceRowAlignment = 4;

// A decoder may hand back a palette, grey levels or another channel order;
// the copy always has the layout the upload expects.
SDL_Surface* converted_surface(SDL_Surface* decoded, const SurfaceLayout& layout, const std::string& path)
{
    SDL_Surface* pattern = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, layout.bitsPerPixel, layout.redMask,
                                                layout.greenMask, layout.blueMask, layout.alphaMask);
    if (!pattern)
        abort_with_message(path);
    SDL_Surface* converted = SDL_ConvertSurface(decoded, pattern->format, SDL_SWSURFACE);
    SDL_FreeSurface(pattern);
    if (!converted)
        abort_with_message(path);
    return converted;
}

// The decoder is handed only JPEG, PNG and GIF files whose header gives a
// size that fits, and decodes the very bytes that were checked.
SDL_Surface* decode_checked_picture(const std::string& path)
{
    std::vector<uint8_t> bytes = read_file_start(path, INT_MAX);
    EncodedPictureSize size = encoded_picture_size(bytes.data(), bytes.size());
    if (size.format == PictureFormat::Unknown || size.width == 0)
        abort_with_message(path);
    abort_unless_texture_fits(path, size.width, size.height);
    return IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
}

GLuint upload_decoded_picture(const std::string& path, const std::string& extension, int32_t& width, int32_t& height)
{
    SDL_Surface* decoded = decode_checked_picture(path);
    if (!decoded)
        abort_with_message(path);
    const SurfaceLayout& layout = extension == "png" ? RgbaLayout : RgbLayout;
    SDL_Surface* surface = converted_surface(decoded, layout, path);
    SDL_FreeSurface(decoded);

    width = surface->w;
    height = surface->h;
    SDL_LockSurface(surface);
    // The surface's first row is the picture's top row, as texture row 0 must be.
    GLuint name = upload_texture(width, height, layout.internalFormat, layout.format, surface->pixels,
                                 SurfaceRowAlignment);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return name;
}

}

void load_image_texture(const std::string& path, bool transparent, GLuint& name, int32_t& width, int32_t& height)
{
    if (!file_exists(path))
        abort_with_message(path);
    std::string extension = file_extension(path);
    lower_case_in_place(extension);
    if (extension == "bmp") {
        name = transparent ? upload_bmp_keyed(path) : upload_bmp_opaque(path);
        read_bmp_size(path, width, height);
    } else {
        name = upload_decoded_picture(path, extension, width, height);
    }
}
