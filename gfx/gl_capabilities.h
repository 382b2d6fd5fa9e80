#pragma once
// What the current context's GL offers beyond OpenGL 1.1, by its version:
// an indirect GLX context, say, offers 1.4 and sends any newer call to a
// server that refuses it.

// Frame buffer objects, core from OpenGL 3.0 on.
bool gl_offers_frame_buffers();
// GLSL programs, core from OpenGL 2.0 on.
bool gl_offers_shaders();
