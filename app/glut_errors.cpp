/*
 * Installs a freeglut error handler that ends the game with a single message. What the driver
 * wrote while standard error was held back takes precedence; freeglut's own words serve when there
 * is none.
 */
#include "app/glut_errors.h"

#include "app/display_check.h"
#include "app/gl_driver_words.h"
#include "common/common.h"

#include <GL/freeglut.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t MostDetailBytesShown = 200;

void abort_on_glut_error(const char* format, va_list arguments)
{
    char detail[512];
    // A text over 511 bytes is cut to fit, still null-terminated.
    std::vsnprintf(detail, sizeof detail, format, arguments);
    const char* words = detail + std::strspn(detail, " ");
    // Taking the words also puts standard error back before the game ends.
    const std::string driverWords = take_gl_driver_words();
    // One descriptor more for ERROR.txt, should the process be at its limit.
    close_display_check();
    if (!driverWords.empty())
        abort_with_message("OpenGL ne peut pas \xEAtre mis en place (" +
                           printable_excerpt(driverWords, MostDetailBytesShown) +
                           ") : la fen\xEAtre du jeu ne peut pas s'ouvrir");
    abort_with_message("La fen\xEAtre du jeu ne peut pas s'ouvrir (freeglut : " +
                       printable_excerpt(words, MostDetailBytesShown) + ")");
}

}

void route_glut_errors()
{
    glutInitErrorFunc(abort_on_glut_error);
}
