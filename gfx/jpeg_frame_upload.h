#pragma once
// A JPEG picture that fills the frame, held in a frame buffer of the
// frame's format with its rows bottom first (Texture::frameBuffer): the
// frame's background is put back from it by a plain copy
// (gfx/background_copy.h).

#include "gfx/texture.h"

#include <string>

// Decodes the picture straight into the frame buffer's texture a band of
// rows at a time, so that no copy of the whole picture is held beside it.
// A picture of another size, or a GL without frame buffers, is uploaded as
// upload_jpeg uploads it. Ends the game naming the file as upload_jpeg does.
Texture upload_jpeg_frame_picture(const std::string& path);
