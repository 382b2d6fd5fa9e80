/*
 * Picks the decoder by the path's extension, whatever its case, and hands back the texture with
 * the picture's size; a missing file or another extension ends the game.
 */
#include "gfx/image_loading.h"

#include "gfx/bmp_reader.h"
#include "gfx/bmp_upload.h"
#include "gfx/file_names.h"
#include "gfx/jpeg_upload.h"

#include "common/common.h"

void load_image_texture(const std::string& path, bool transparent, GLuint& name, int32_t& width, int32_t& height)
{
    if (!file_exists(path))
        abort_with_message(path);
    const std::string extension = loader_extension(path);
    if (extension == "bmp") {
        name = transparent ? upload_bmp_keyed(path) : upload_bmp_opaque(path);
        // The BMP uploads return only the texture name, so the size is read separately.
        read_bmp_size(path, width, height);
    } else if (extension == "jpg") {
        // A JPEG has nothing to cut away.
        name = upload_jpeg(path, width, height);
    } else {
        abort_with_message(path);
    }
}
