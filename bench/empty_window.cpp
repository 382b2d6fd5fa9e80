// The yardstick for the game's own figures: an empty freeglut window of the
// game's size and kind that only clears and swaps, paced like the game and
// with as many rasteriser threads.

#include "app/frame_pacer.h"
#include "app/rasteriser_threads.h"
#include "clock/frame_clock.h"

#include <GL/freeglut.h>

namespace {

char ProgramName[] = "empty-window";

void clear_and_swap()
{
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
    wait_for_next_frame();
    glutPostRedisplay();
}

}

int main()
{
    start_frame_clock(FrameClock);
    choose_rasteriser_threads();
    int glutArgumentCount = 1;
    char* glutArguments[] = {ProgramName, nullptr};
    glutInit(&glutArgumentCount, glutArguments);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutInitWindowSize(1024, 768);
    glutCreateWindow("empty window");
    glutDisplayFunc(clear_and_swap);
    start_frame_pacing(FrameClock);
    glutMainLoop();
    return 0;
}
