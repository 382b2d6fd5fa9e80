/*
 * Returns only when the current context's version text reads as 1.1 or later; otherwise one
 * message gathers the display's name, whether rendering is indirect and the version text.
 */
#include "app/gl_version_check.h"

#include "common/common.h"

#include <GL/glx.h>

#include <cstdio>

namespace {

constexpr size_t MostShownBytes = 60;

bool at_least_1_1(const char* version)
{
    int major = 0, minor = 0;
    // Both numbers must parse at the very start: "1.0" fails, "2.1 Mesa" passes, and a null
    // version or one that opens with a word fails.
    return version && std::sscanf(version, "%d.%d", &major, &minor) == 2 && (major > 1 || (major == 1 && minor >= 1));
}

}

void abort_unless_gl_draws()
{
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (at_least_1_1(version))
        return;
    Display* display = glXGetCurrentDisplay();
    const bool indirect = display && !glXIsDirect(display, glXGetCurrentContext());
    const std::string said = version && *version ? "version " + printable_excerpt(version, MostShownBytes) : "aucune version";
    abort_with_message("L'affichage " + printable_excerpt(display ? DisplayString(display) : "", MostShownBytes) +
                       " n'offre pas OpenGL 1.1 (" + (indirect ? "rendu indirect, " : "") + said +
                       ") : la fen\xEAtre du jeu ne peut pas s'ouvrir");
}
