/*
 * Points the standard error descriptor at a file in memory and later back, so that text written
 * straight to the descriptor is caught too. Holding back comes first; releasing or taking then
 * ends it, both through give_back. Aside is -1 while nothing is held, so ending twice yields an
 * empty text.
 */
#include "app/gl_driver_words.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

int Aside = -1;         // the memory file standard error goes to meanwhile
int StandardError = -1; // standard error itself, kept meanwhile

// Standard error back; what went aside, which then goes.
std::string give_back()
{
    std::string held;
    if (Aside < 0)
        return held;
    // Text still buffered in stdio belongs to the memory file, so it goes out before the
    // descriptor is switched back.
    std::fflush(stderr);
    dup2(StandardError, STDERR_FILENO);
    close(StandardError);
    char chunk[4096];
    for (off_t offset = 0;;) {
        // The writes left the file position at the end; pread reads from its own offset instead.
        ssize_t count = pread(Aside, chunk, sizeof chunk, offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        held.append(chunk, size_t(count));
        offset += count;
    }
    close(Aside);
    Aside = StandardError = -1;
    return held;
}

}

void hold_back_gl_driver_words()
{
    std::fflush(stderr);
    Aside = memfd_create("gl-driver-words", MFD_CLOEXEC);
    if (Aside < 0)
        return;
    StandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (StandardError < 0 || dup2(Aside, STDERR_FILENO) < 0) {
        if (StandardError >= 0)
            close(StandardError);
        close(Aside);
        Aside = StandardError = -1;
    }
}

void release_gl_driver_words()
{
    const std::string held = give_back();
    for (size_t written = 0; written < held.size();) {
        ssize_t count = write(STDERR_FILENO, held.data() + written, held.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        written += size_t(count);
    }
}

std::string take_gl_driver_words()
{
    std::string words = give_back();
    while (!words.empty() && words.back() == '\n')
        words.pop_back();
    // Trailing newlines are gone by now, so "a\nb\n" becomes "a ; b".
    for (size_t end; (end = words.find('\n')) != std::string::npos;)
        words.replace(end, 1, " ; ");
    return words;
}
