#include "common/common.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char ErrorFileName[] = "ERROR.txt";

bool write_all(int descriptor, const std::string& text)
{
    size_t written = 0;
    while (written < text.size()) {
        ssize_t count = write(descriptor, text.data() + written, text.size() - written);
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
bool write_error_file(const std::string& text)
{
    std::string temporary = std::string(".") + ErrorFileName + "." + std::to_string(getpid());
    unlink(temporary.c_str());
    int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    bool written = write_all(descriptor, text);
    written = close(descriptor) == 0 && written;
    if (written && std::rename(temporary.c_str(), ErrorFileName) == 0)
        return true;
    int reason = errno;
    unlink(temporary.c_str());
    errno = reason;
    return false;
}

}

[[noreturn]] void abort_with_message(const std::string& text)
{
    // Standard error first: the message reaches the user whatever stands at ERROR.txt.
    std::fprintf(stderr, "%s\n", text.c_str());
    if (!write_error_file(text))
        std::fprintf(stderr, "%s : \xE9" "criture impossible (%s), le message ci-dessus n'y est pas\n", ErrorFileName,
                     std::strerror(errno));
    std::exit(1);
}
