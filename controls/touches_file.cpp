#include "controls/touches_file.h"

#include "common/common.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole file, or one byte past the limit, which tells that it is too large.
bool read_at_most(int descriptor, size_t byteLimit, std::string& text)
{
    char chunk[4096];
    while (text.size() <= byteLimit) {
        ssize_t got = read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        text.append(chunk, size_t(got));
    }
    return true;
}

}

bool read_touches_file(const char* path, std::string& text)
{
    text.clear();
    int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT)
        return false;
    if (descriptor < 0)
        abort_with_message(std::string(path) + " : lecture impossible");
    struct stat status;
    bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    bool read = regular && read_at_most(descriptor, MostTouchesFileBytes, text);
    close(descriptor);
    if (!regular)
        abort_with_message(std::string(path) + " : pas un fichier ordinaire");
    if (!read)
        abort_with_message(std::string(path) + " : lecture impossible");
    if (text.size() > MostTouchesFileBytes)
        abort_with_message(std::string(path) + " : fichier trop grand, plus de " +
                           std::to_string(MostTouchesFileBytes) + " octets");
    return true;
}
