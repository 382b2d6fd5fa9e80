#include "common/common.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool file_exists(const std::string& path)
{
    // Opening without blocking, then asking what was opened: a FIFO's open
    // would wait for a writer, and a folder or a device is no data file.
    int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status;
    bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    close(descriptor);
    return regular;
}
