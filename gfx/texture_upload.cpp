#include "gfx/texture_upload.h"

#include "common/common.h"
#include "gfx/picture_size.h"

#include <algorithm>
#include <vector>

GLuint upload_texture(int32_t width, int32_t height, GLint internalFormat, GLenum format,
                      const void* pixels, GLint rowAlignment)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // A sprite samples only inside its picture, and the software rasteriser
    // takes its shorter path without wrapping.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, rowAlignment);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    glPopClientAttrib();
    return name;
}

bool texture_has_see_through_texels(GLuint name, int32_t width, int32_t height)
{
    glBindTexture(GL_TEXTURE_2D, name);
    GLint heldWidth = 0;
    GLint heldHeight = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &heldWidth);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &heldHeight);
    // A GL that does not hold the picture as given (an indirect one may
    // answer anything) cannot be read back safely; drawn blended, the
    // picture looks right whatever its texels.
    if (heldWidth != width || heldHeight != height)
        return true;
    // A texture without alpha reads back as fully opaque.
    std::vector<uint8_t> alpha(size_t(width) * size_t(height));
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    glPopClientAttrib();
    return std::any_of(alpha.begin(), alpha.end(), [](uint8_t value) { return value < 255; });
}

void abort_unless_texture_fits(const std::string& path, int64_t width, int64_t height)
{
    GLint largestTextureSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTextureSide);
    // Without a current context (a test that only wants the pictures' sizes)
    // the query answers nothing, and uploads do nothing either.
    if (largestTextureSide <= 0)
        largestTextureSide = LargestPictureSide;
    std::string rejection = picture_size_rejection(path, width, height, largestTextureSide);
    if (!rejection.empty())
        abort_with_message(rejection);
}
