#include "gfx/jpeg_upload.h"

#include "gfx/jpeg_ahead.h"
#include "gfx/texture_upload.h"

GLuint upload_jpeg(const std::string& path, int32_t& width, int32_t& height)
{
    JpegPicture picture;
    if (!take_jpeg_read_ahead(path, picture))
        picture = read_jpeg_file(path);
    width = picture.width;
    height = picture.height;
    return upload_jpeg_picture(path, picture);
}

GLuint upload_jpeg_picture(const std::string& path, const JpegPicture& picture)
{
    // The GL's own limit, which may be below the pictures' own.
    abort_unless_texture_fits(path, picture.width, picture.height);
    // Kept with its opaque alpha, which the software rasteriser samples sooner.
    return upload_texture(picture.width, picture.height, GL_RGBA8, GL_RGBA, picture.pixels.data(), 4);
}
