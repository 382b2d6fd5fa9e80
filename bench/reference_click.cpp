// reference-click [CHUNK-FRAMES]: the yardstick for key to sound. A small
// freeglut window that plays a click through SDL_mixer the moment a key
// goes down, with no frame to wait for: what the sound path alone costs.

#include <GL/freeglut.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

char ProgramName[] = "reference-click";
constexpr int Rate = 44100;
constexpr int ClickFrames = Rate / 50;

std::vector<Sint16> ClickSamples; // 20 ms of 1 kHz at a third of full scale, stereo
Mix_Chunk* Click = nullptr;

void play_click(unsigned char, int, int)
{
    Mix_PlayChannel(-1, Click, 0);
}

void draw_once()
{
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

}

int main(int argumentCount, char** arguments)
{
    int chunkFrames = argumentCount > 1 ? std::atoi(arguments[1]) : 512;
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(Rate, AUDIO_S16SYS, 2, chunkFrames) != 0) {
        std::fprintf(stderr, "reference-click: no sound device (%s)\n", SDL_GetError());
        return 1;
    }
    for (int frame = 0; frame < ClickFrames; ++frame) {
        Sint16 value = Sint16(std::lround(10000 * std::sin(2 * M_PI * 1000 * frame / Rate)));
        ClickSamples.push_back(value);
        ClickSamples.push_back(value);
    }
    Click = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(ClickSamples.data()), Uint32(ClickSamples.size() * 2));
    int glutArgumentCount = 1;
    char* glutArguments[] = {ProgramName, nullptr};
    glutInit(&glutArgumentCount, glutArguments);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutInitWindowSize(160, 120);
    glutCreateWindow("reference click");
    glutDisplayFunc(draw_once);
    glutKeyboardFunc(play_click);
    glutMainLoop();
    return 0;
}
