/*
 * Looks an extension up in the list for the display's default screen.
 */
#include "app/presenting/glx_extensions.h"

#include <cstring>

bool has_glx_extension(Display* display, const char* name)
{
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (!extensions)
        return false;
    size_t length = std::strlen(name);
    // Only a hit bounded by spaces or the string's ends counts, not part of a longer name.
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + length, name))
        if ((at == extensions || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    return false;
}
