#include "gfx/gl_capabilities.h"

#include <GL/gl.h>

#include <cstdlib>

namespace {

// The major number that "3.1 Mesa 22.3.6" or "1.4 (4.5 Mesa ...)" starts
// with: asked once a context answers (one window a process), 0 before.
int gl_major_version()
{
    static int major = -1;
    if (major < 0) {
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        if (!version)
            return 0;
        major = std::atoi(version);
    }
    return major;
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
