// Preloaded into the real game: every malloc of more than
// LARGE_ALLOCATIONS_FAIL_ABOVE bytes fails, as allocations do once a
// process has used up the address space it may have (ulimit -v). The
// limit that ulimit needs for that depends on the GL driver; this one
// does not.

#include <cerrno>
#include <cstdlib>

extern "C" void* __libc_malloc(size_t size);

namespace {

size_t largest_allowed()
{
    static const size_t largest = [] {
        const char* text = std::getenv("LARGE_ALLOCATIONS_FAIL_ABOVE");
        return text ? size_t(std::strtoull(text, nullptr, 10)) : size_t(-1);
    }();
    return largest;
}

}

extern "C" void* malloc(size_t size)
{
    if (size > largest_allowed()) {
        errno = ENOMEM;
        return nullptr;
    }
    return __libc_malloc(size);
}
