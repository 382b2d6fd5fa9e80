// frame-shots DIR [--as-before | --scaled]: runs the game's real frames with the replay's
// clock (1/60 s a frame) and a keyboard pressed here. Every frame's presented
// picture goes into DIR/frames.txt as a checksum, one line a frame, and a few
// are saved whole as DIR/NAME.ppm: the menu's first frame, the menu with
// "Continue" highlighted, the first play frame after "New Game", a play frame
// after walking and panning (so that no block edge lies on the rasteriser's
// 64-pixel tiles), one after walking on with the view panning every frame,
// the game-over display and a credits frame.
// DIR/setup.txt says how the frames were drawn: how many areas were drawn
// alone, how many frames were swapped and how many copies scaled the frame into the window.
//
// --as-before draws them as the game used to: with a depth buffer cleared
// every frame, with the two JPEG blocks, which the texture table asks to
// blend, blended, with sprites modulated by the current colour and
// repeated past their edges, the opaque pictures held without alpha, and the
// menu's texts drawn one by one every frame, and every changed frame drawn
// whole and swapped, as the window's back buffer is not offered as kept
// (GLX_MESA_copy_sub_buffer hidden). The rasteriser's thread count is the
// caller's to set.
//
// --scaled draws them in a window of twice the frame's size, where each
// frame pixel must show as a square of 2 x 2 window pixels of its colour.

#include "app/frame_loop.h"
#include "app/presenting/frame_target.h"
#include "app/game_start.h"
#include "app/rasteriser_threads.h"
#include "app/window.h"
#include "game/actors.h"
#include "game/game_data.h"
#include "game/screens.h"
#include "gfx/texture_table.h"
#include "platform/keyboard_state.h"
#include "tests/game/presented_frame.h"
#include "tools/replay/scripted_tick_counter.h"

#include <GL/freeglut.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

bool AsBefore;
std::string ShotDirectory;
int AreasDrawnAlone;
int FramesSwapped;
int ScaledCopies;

template <typename Function>
Function next_definition(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}

// The program's own definitions of these two take the game's calls; each
// hands on to the library's.
extern "C" void glutInitDisplayMode(unsigned int mode)
{
    static auto real = next_definition<void (*)(unsigned int)>("glutInitDisplayMode");
    real(AsBefore ? mode | GLUT_DEPTH : mode);
}

extern "C" void glClear(GLbitfield mask)
{
    static auto real = next_definition<void (*)(GLbitfield)>("glClear");
    real(AsBefore && (mask & GL_COLOR_BUFFER_BIT) ? mask | GL_DEPTH_BUFFER_BIT : mask);
}

extern "C" void glTexParameteri(GLenum target, GLenum name, GLint value)
{
    static auto real = next_definition<void (*)(GLenum, GLenum, GLint)>("glTexParameteri");
    bool wrap = name == GL_TEXTURE_WRAP_S || name == GL_TEXTURE_WRAP_T;
    real(target, name, AsBefore && wrap ? GL_REPEAT : value);
}

extern "C" void glTexEnvi(GLenum target, GLenum name, GLint value)
{
    static auto real = next_definition<void (*)(GLenum, GLenum, GLint)>("glTexEnvi");
    real(target, name, AsBefore && name == GL_TEXTURE_ENV_MODE ? GL_MODULATE : value);
}

// Counted when it scales, and handed on: the background's copy is put back unscaled.
extern "C" void glBlitFramebuffer(GLint fromX0, GLint fromY0, GLint fromX1, GLint fromY1, GLint toX0, GLint toY0,
                                  GLint toX1, GLint toY1, GLbitfield mask, GLenum filter)
{
    static auto real = next_definition<void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                                                GLenum)>("glBlitFramebuffer");
    if (toX1 - toX0 != fromX1 - fromX0 || toY1 - toY0 != fromY1 - fromY0)
        ScaledCopies += 1;
    real(fromX0, fromY0, fromX1, fromY1, toX0, toY0, toX1, toY1, mask, filter);
}

extern "C" void glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    static auto real = next_definition<void (*)(GLint, GLint, GLsizei, GLsizei)>("glScissor");
    AreasDrawnAlone += 1;
    real(x, y, width, height);
}

// GLX by its own types: its header and the game's Screen cannot meet here.
struct _XDisplay;

extern "C" void glXSwapBuffers(_XDisplay* display, unsigned long drawable)
{
    static auto real = next_definition<void (*)(_XDisplay*, unsigned long)>("glXSwapBuffers");
    FramesSwapped += 1;
    real(display, drawable);
}

// The list without GLX_MESA_copy_sub_buffer, the way a driver that does not
// offer it would answer.
extern "C" const char* glXQueryExtensionsString(_XDisplay* display, int screen)
{
    static auto real = next_definition<const char* (*)(_XDisplay*, int)>("glXQueryExtensionsString");
    static std::string withoutCopies;
    const char* extensions = real(display, screen);
    if (!AsBefore || !extensions)
        return extensions;
    withoutCopies = extensions;
    const std::string hidden = "GLX_MESA_copy_sub_buffer";
    for (size_t at = withoutCopies.find(hidden); at != std::string::npos; at = withoutCopies.find(hidden))
        withoutCopies.replace(at, hidden.size(), "GLX_hidden_by_the_test");
    return withoutCopies.c_str();
}

namespace {

std::ofstream FrameChecksums;

void ignore_redisplay() {}

int ReshapedWidth; // the window's width at GLUT's last reshape

void reshape_and_note(int width, int height)
{
    reshape_window(width, height);
    ReshapedWidth = width;
}

void run_frames(int count, std::initializer_list<int> keys = {})
{
    for (int frame = 0; frame < count; ++frame) {
        keyboard_release_all();
        for (int key : keys)
            keyboard_key_down(key);
        ReplayFrame += 1;
        display_frame();
        glutMainLoopEvent();
        FrameChecksums << "frame " << ReplayFrame << " screen " << Screen << " " << std::hex
                       << presented_frame_checksum() << std::dec << "\n";
    }
}

void save_frame(const std::string& name)
{
    save_presented_frame(ShotDirectory + "/" + name + ".ppm");
    std::fprintf(stderr, "%s: screen %d, view offset (%d, %d)\n", name.c_str(), Screen, ViewOffset.x, ViewOffset.y);
}

// The opaque pictures as they were uploaded before: RGB, without alpha.
void hold_opaque_pictures_without_alpha()
{
    for (const Texture& texture : TextureTable) {
        if (texture.name == 0 || texture.transparent)
            continue;
        std::vector<uint8_t> rgb(size_t(3) * size_t(texture.width) * size_t(texture.height));
        glBindTexture(GL_TEXTURE_2D, texture.name);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, texture.width, texture.height, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

int rasteriser_thread_count()
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream name(task.path() / "comm");
        std::string line;
        if (std::getline(name, line) && line.rfind("llvmpipe-", 0) == 0)
            ++count;
    }
    return count;
}

void save_setup()
{
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    GLint backgroundAlphaBits = 0;
    glBindTexture(GL_TEXTURE_2D, TextureTable[PlayBackgroundTexture].name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &backgroundAlphaBits);
    std::ofstream file(ShotDirectory + "/setup.txt");
    file << "renderer " << glGetString(GL_RENDERER) << "\n"
         << "depth_bits " << depthBits << "\n"
         << "blocks_blended " << TextureTable[BrickBlockTexture].transparent
         << TextureTable[StoneBlockTexture].transparent << "\n"
         << "rasteriser_threads " << rasteriser_thread_count() << "\n"
         << "chosen_threads " << RasteriserThreads << "\n"
         << "menu_picture " << (MenuPicture.name != 0) << "\n"
         << "opaque_alpha_bits " << backgroundAlphaBits << "\n"
         << "areas_drawn_alone " << AreasDrawnAlone << "\n"
         << "frames_swapped " << FramesSwapped << "\n"
         << "scaled_copies " << ScaledCopies << "\n";
}

}

int main(int argumentCount, char** arguments)
{
    bool scaled = argumentCount == 3 && std::strcmp(arguments[2], "--scaled") == 0;
    AsBefore = argumentCount == 3 && std::strcmp(arguments[2], "--as-before") == 0;
    if (argumentCount < 2 || argumentCount > 3 || (argumentCount == 3 && !scaled && !AsBefore)) {
        std::fprintf(stderr, "usage: frame-shots DIR [--as-before | --scaled]\n");
        return 2;
    }
    ShotDirectory = arguments[1];

    start_sdl();
    start_game();
    glutDisplayFunc(ignore_redisplay);
    glutReshapeFunc(reshape_and_note);
    show_window_whole(scaled ? 2 : 1);
    while (ReshapedWidth != 1024 * (scaled ? 2 : 1))
        glutMainLoopEvent();
    if (AsBefore) {
        // Everything loaded now, so that the first frame cannot make the menu's
        // picture; the pictures loaded again, as the files hold them: the
        // menu's background was released for its picture, and the play
        // background is held as drawn.
        load_rest_of_game_data();
        load_game_textures();
        hold_opaque_pictures_without_alpha();
        TextureTable[BrickBlockTexture].transparent = true;
        TextureTable[StoneBlockTexture].transparent = true;
        MenuPicture = Texture{};
    }
    FrameChecksums.open(ShotDirectory + "/frames.txt");

    run_frames(1);
    save_frame("menu");
    run_frames(1, {VirtualKey::Down});
    run_frames(2);
    save_frame("menu-continue");
    run_frames(1, {VirtualKey::Up});
    run_frames(1, {VirtualKey::Enter});
    save_frame("new-game");
    // Standing still: only the actors that move change.
    run_frames(30);
    run_frames(45, {VirtualKey::D});
    run_frames(4, {VirtualKey::Up, VirtualKey::Right});
    save_frame("scrolled");
    if (ViewOffset.x % 64 == 0 || ViewOffset.y % 64 == 0) {
        std::fprintf(stderr, "the view is on a block edge: (%d, %d)\n", ViewOffset.x, ViewOffset.y);
        return 1;
    }
    // Walking on: the view pans in every frame, past blocks and enemies.
    run_frames(150, {VirtualKey::D});
    save_frame("walking");
    ActorTable[PlayerSlot].lives = 0;
    run_frames(30);
    save_frame("game-over");
    // The display's last frames, and the menu it ends on.
    ActorTable[PlayerSlot].gameOverFrames = GameOverFrameCount - 10;
    run_frames(12);
    if (Screen != MenuScreen) {
        std::fprintf(stderr, "the game-over display did not end on the menu\n");
        return 1;
    }
    Screen = CreditsScreen;
    begin_credits();
    run_frames(200);
    save_frame("credits");
    save_setup();
    return 0;
}
