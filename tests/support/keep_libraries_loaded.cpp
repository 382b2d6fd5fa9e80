/*
 * Walks the loaded libraries and reopens each named one with flags that pin it without loading
 * anything new.
 */
#include "tests/support/keep_libraries_loaded.h"

#include <dlfcn.h>
#include <link.h>

namespace {

int keep_loaded(dl_phdr_info* library, size_t, void*)
{
    if (library->dlpi_name && library->dlpi_name[0] != '\0')
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}

void keep_libraries_loaded()
{
    dl_iterate_phdr(keep_loaded, nullptr);
}
