#include "controls/touches_file.h"

#include "common/common.h"
#include "platform/file_bytes.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

bool read_touches_file(const char* path, std::string& text)
{
    text.clear();
    // Asked before it is opened: a FIFO's open would wait for a writer.
    struct stat status;
    if (stat(path, &status) != 0) {
        if (errno == ENOENT)
            return false;
        abort_with_message(std::string(path) + " : lecture impossible");
    }
    if (!S_ISREG(status.st_mode))
        abort_with_message(std::string(path) + " : pas un fichier ordinaire");
    // One byte past the limit tells that the file is too large.
    std::vector<uint8_t> bytes;
    if (!read_file_bytes(path, 0, MostTouchesFileBytes + 1, bytes))
        abort_with_message(std::string(path) + " : lecture impossible");
    if (bytes.size() > MostTouchesFileBytes)
        abort_with_message(std::string(path) + " : fichier trop grand, plus de " +
                           std::to_string(MostTouchesFileBytes) + " octets");
    text.assign(bytes.begin(), bytes.end());
    return true;
}
