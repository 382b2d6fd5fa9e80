#include "common/common.h"
#include "common/kept_aborts.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char ErrorFileName[] = "ERROR.txt";

thread_local bool KeepingAbortText = false;

struct KeptAbort {
    std::string text;
};

bool write_all(int descriptor, const char* text, size_t length)
{
    size_t written = 0;
    while (written < length) {
        ssize_t count = write(descriptor, text + written, length - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += size_t(count);
    }
    return true;
}

// Written beside it and renamed over it, so that whatever stands at
// ERROR.txt (a stale message, a link, a FIFO) is replaced: never followed,
// never waited on. False, with errno set, when that cannot be done.
// Allocates nothing, so that it serves when memory has run out.
bool write_error_file(const char* text, size_t length)
{
    char temporary[64];
    std::snprintf(temporary, sizeof temporary, ".%s.%ld", ErrorFileName, long(getpid()));
    unlink(temporary);
    int descriptor = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    bool written = write_all(descriptor, text, length);
    written = close(descriptor) == 0 && written;
    if (written && std::rename(temporary, ErrorFileName) == 0)
        return true;
    int reason = errno;
    unlink(temporary);
    errno = reason;
    return false;
}

// The first failure is the one told: another found while the process ends
// (an exit handler that fails in turn) ends it at once, saying nothing.
void tell_failure(const std::string& text)
{
    static bool told = false;
    if (told)
        _exit(1);
    told = true;
    // Standard error first: the message reaches the user whatever stands at ERROR.txt.
    write_standard_error_line(text.data(), text.size());
    if (!write_error_file(text.data(), text.size())) {
        char line[300];
        int length = std::snprintf(line, sizeof line, "%s : \xE9" "criture impossible (%s), le message ci-dessus n'y est pas",
                                   ErrorFileName, std::strerror(errno));
        write_standard_error_line(line, std::min(size_t(length), sizeof line - 1));
    }
}

}

std::string run_keeping_abort_text(const std::function<void()>& work)
{
    KeepingAbortText = true;
    try {
        work();
    } catch (const KeptAbort& kept) {
        KeepingAbortText = false;
        return kept.text;
    }
    KeepingAbortText = false;
    return {};
}

[[noreturn]] void abort_with_message(const std::string& text)
{
    if (KeepingAbortText)
        throw KeptAbort{text};
    tell_failure(text);
    std::exit(1);
}

[[noreturn]] void abort_with_message_at_once(const std::string& text)
{
    tell_failure(text);
    _exit(1);
}

[[noreturn]] void abort_with_fixed_message(const char* text)
{
    const size_t length = std::strlen(text);
    write_standard_error_line(text, length);
    write_error_file(text, length);
    // The exit handlers may need memory.
    _exit(1);
}
