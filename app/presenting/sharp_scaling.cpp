/*
 * Draws the frame's texture into a rectangle of the window with a GLSL program that blends only
 * near the edges of frame pixels. The first availability check builds the program and stores it
 * with its uniform locations in file-wide variables, which each draw then reuses. The check must
 * therefore have returned true before anything is drawn, with the same context current.
 */
#define GL_GLEXT_PROTOTYPES
#include "app/presenting/sharp_scaling.h"

#include "gfx/gl_capabilities.h"

#include <GL/glext.h>
#include <GL/glu.h>

#include <cmath>

namespace {

const char* const VertexSource = R"(
uniform vec2 frameSize;
varying vec2 framePixel;
void main()
{
    gl_Position = ftransform();
    framePixel = gl_MultiTexCoord0.xy * frameSize;
}
)";

// Each window pixel samples the frame pixel it lies in at that pixel's
// centre, unless it lies within half a prescaled pixel of an edge, where the
// sample slides linearly to the edge itself, halfway to the neighbour.
const char* const FragmentSource = R"(
uniform sampler2D frame;
uniform vec2 frameSize;
uniform vec2 prescale;
varying vec2 framePixel;
void main()
{
    vec2 pixel = floor(framePixel);
    vec2 fromCentre = framePixel - pixel - 0.5;
    vec2 nearest = 0.5 - 0.5 / prescale;
    vec2 slide = (fromCentre - clamp(fromCentre, -nearest, nearest)) * prescale;
    gl_FragColor = texture2D(frame, (pixel + 0.5 + slide) / frameSize);
}
)";

GLuint Program; // 0 until built, or when the GL would not build it
GLint FrameSizeAt, PrescaleAt;

GLuint compiled_shader(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return shader;
    glDeleteShader(shader);
    return 0;
}

GLuint linked_program()
{
    GLuint vertex = compiled_shader(GL_VERTEX_SHADER, VertexSource);
    GLuint fragment = compiled_shader(GL_FRAGMENT_SHADER, FragmentSource);
    GLuint program = 0;
    // Either shader may be 0 after a failed compile; glDeleteShader below ignores a 0.
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            glDeleteProgram(program);
            program = 0;
        }
    }
    // Attached shaders live on with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

}

bool sharp_scaling_available()
{
    // A failed build is remembered too and not tried again.
    static const bool available = [] {
        if (!gl_offers_shaders())
            return false;
        Program = linked_program();
        if (!Program)
            return false;
        FrameSizeAt = glGetUniformLocation(Program, "frameSize");
        PrescaleAt = glGetUniformLocation(Program, "prescale");
        // glUniform calls act on the program in use, so it is bound for the sampler's unit, 0, and
        // released again.
        glUseProgram(Program);
        glUniform1i(glGetUniformLocation(Program, "frame"), 0);
        glUseProgram(0);
        return true;
    }();
    return available;
}

void draw_sharply_scaled(GLuint frame, int frameWidth, int frameHeight, const FramePlace& place, int windowWidth,
                         int windowHeight)
{
    // The matrices themselves are not covered by these bits and are pushed separately below. The
    // scissor box is left alone, so it still limits the drawing.
    glPushAttrib(GL_VIEWPORT_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_TRANSFORM_BIT);
    glViewport(0, 0, windowWidth, windowHeight);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, frame);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // One unit is one window pixel, counted from the bottom left, so the place's numbers serve as
    // vertices directly.
    gluOrtho2D(0, windowWidth, 0, windowHeight);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    glUseProgram(Program);
    // A frame 1024 wide in a place 1536 wide has scale 1.5 and prescale 2, so the shader's nearest
    // is 0.25. A sample 0.2 from a pixel's centre does not slide; one at 0.4 slides by (0.4 -
    // 0.25) * 2 = 0.3, and one at the edge, 0.5, by 0.5.
    glUniform2f(FrameSizeAt, GLfloat(frameWidth), GLfloat(frameHeight));
    // The whole factor at or above the scale: 1 below it, plain linear filtering.
    glUniform2f(PrescaleAt, std::ceil(GLfloat(place.width) / GLfloat(frameWidth)),
                std::ceil(GLfloat(place.height) / GLfloat(frameHeight)));
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2i(place.x, place.y);
    glTexCoord2f(1, 0);
    glVertex2i(place.x + place.width, place.y);
    glTexCoord2f(1, 1);
    glVertex2i(place.x + place.width, place.y + place.height);
    glTexCoord2f(0, 1);
    glVertex2i(place.x, place.y + place.height);
    glEnd();
    glUseProgram(0);

    // The modelview stack is still selected, so it is popped first; glPopAttrib then brings back
    // the caller's matrix mode.
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
}
