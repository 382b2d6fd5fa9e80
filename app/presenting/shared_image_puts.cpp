#include "app/presenting/shared_image_puts.h"

#include "app/window_size.h"

#include <GL/glx.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr GLenum PackInvert = 0x8758; // GL_PACK_INVERT_MESA

XShmSegmentInfo Segment;
XImage* Image; // null until made
GC WindowGraphics; // the X graphics context of the puts
bool AttachRefused;

int note_refused_attach(Display*, XErrorEvent*)
{
    AttachRefused = true;
    return 0;
}

bool gl_reads_rows_top_first()
{
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_MESA_pack_invert");
}

bool window_takes_bgra(Display* display, const XWindowAttributes& window)
{
    const Visual* visual = window.visual;
    return window.depth == 24 && visual->c_class == TrueColor && visual->red_mask == 0xff0000 &&
           visual->green_mask == 0xff00 && visual->blue_mask == 0xff && ImageByteOrder(display) == LSBFirst;
}

void destroy_image()
{
    Image->data = nullptr; // the segment's, not Xlib's to free
    XDestroyImage(Image);
    Image = nullptr;
}

// The server attaches the segment only when it can reach it: a remote
// server refuses with an X error, which here only says no.
bool server_attached_segment(Display* display)
{
    XSync(display, False);
    AttachRefused = false;
    XErrorHandler gameHandler = XSetErrorHandler(note_refused_attach);
    bool attached = XShmAttach(display, &Segment);
    XSync(display, False);
    XSetErrorHandler(gameHandler);
    return attached && !AttachRefused;
}

bool make_image(Display* display, Window window, const XWindowAttributes& attributes)
{
    Image = XShmCreateImage(display, attributes.visual, unsigned(attributes.depth), ZPixmap, nullptr, &Segment,
                            unsigned(WindowSize.width), unsigned(WindowSize.height));
    if (!Image)
        return false;
    if (Image->bits_per_pixel != 32 || Image->bytes_per_line != 4 * WindowSize.width) {
        destroy_image();
        return false;
    }
    Segment.shmid = shmget(IPC_PRIVATE, size_t(Image->bytes_per_line) * size_t(Image->height), IPC_CREAT | 0600);
    if (Segment.shmid < 0) {
        destroy_image();
        return false;
    }
    void* memory = shmat(Segment.shmid, nullptr, 0);
    bool attached = memory != reinterpret_cast<void*>(-1);
    if (attached) {
        Segment.shmaddr = Image->data = static_cast<char*>(memory);
        Segment.readOnly = True;
        attached = server_attached_segment(display);
        if (!attached)
            shmdt(memory);
    }
    // Freed once both sides let go of it, however the game ends.
    shmctl(Segment.shmid, IPC_RMID, nullptr);
    if (!attached) {
        destroy_image();
        return false;
    }
    XGCValues values;
    values.foreground = 0; // black, in a TrueColor visual
    WindowGraphics = XCreateGC(display, window, GCForeground, &values);
    return true;
}

// X's sides are 16 bits; a bar of no width or height fills nothing.
XRectangle rectangle(int x, int y, int width, int height)
{
    return {short(x), short(y), static_cast<unsigned short>(std::max(width, 0)),
            static_cast<unsigned short>(std::max(height, 0))};
}

}

bool shared_image_puts_available()
{
    static const bool available = [] {
        Display* display = glXGetCurrentDisplay();
        Window window = glXGetCurrentDrawable();
        XWindowAttributes attributes;
        return display && gl_reads_rows_top_first() && XShmQueryExtension(display) &&
               XGetWindowAttributes(display, window, &attributes) && window_takes_bgra(display, attributes) &&
               make_image(display, window, attributes);
    }();
    return available;
}

void put_frame_areas(const PixelArea* areas, int count, int frameX, int frameTop)
{
    Display* display = glXGetCurrentDisplay();
    GLXDrawable window = glXGetCurrentDrawable();
    // The server reads the image when it handles a put: the last frame's
    // puts must be done before it is written again.
    XSync(display, False);
    glPixelStorei(GL_PACK_ROW_LENGTH, WindowSize.width);
    glPixelStorei(PackInvert, GL_TRUE);
    for (int index = 0; index < count; ++index) {
        const PixelArea& area = areas[index];
        int width = area.right - area.left, height = area.top - area.bottom;
        if (width <= 0 || height <= 0)
            continue;
        int row = WindowSize.height - area.top; // X counts rows from the top
        glReadPixels(area.left, area.bottom, width, height, GL_BGRA, GL_UNSIGNED_BYTE,
                     Image->data + row * Image->bytes_per_line + 4 * area.left);
        XShmPutImage(display, window, WindowGraphics, Image, area.left, row, frameX + area.left, frameTop + row,
                     unsigned(width), unsigned(height), False);
    }
    glPixelStorei(PackInvert, GL_FALSE);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    XFlush(display);
}

void blacken_around_frame(int frameX, int frameTop, int windowWidth, int windowHeight)
{
    const int frameRight = frameX + WindowSize.width, frameBottom = frameTop + WindowSize.height;
    XRectangle bars[] = {
        rectangle(0, 0, frameX, windowHeight),
        rectangle(frameRight, 0, windowWidth - frameRight, windowHeight),
        rectangle(frameX, 0, WindowSize.width, frameTop),
        rectangle(frameX, frameBottom, WindowSize.width, windowHeight - frameBottom),
    };
    XFillRectangles(glXGetCurrentDisplay(), glXGetCurrentDrawable(), WindowGraphics, bars, 4);
}
