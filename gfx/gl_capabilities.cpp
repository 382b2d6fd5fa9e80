#include "gfx/gl_capabilities.h"

#include <GL/gl.h>

#include <cstdlib>

namespace {

// The major number that "3.1 Mesa 22.3.6" or "1.4 (4.5 Mesa ...)" starts with; 0 without a context.
int gl_major_version()
{
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version ? std::atoi(version) : 0;
}

}

bool gl_offers_frame_buffers()
{
    return gl_major_version() >= 3;
}

bool gl_offers_shaders()
{
    return gl_major_version() >= 2;
}
