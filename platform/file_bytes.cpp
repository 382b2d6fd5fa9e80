/*
 * Reads a bounded stretch of a file into a vector, chunk by chunk, trusting the bytes that arrive
 * rather than the size the file reports.
 */
#include "platform/file_bytes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

bool read_file_bytes(const char* path, uint64_t offset, uint64_t byteLimit, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    // One allocation where the size is known; a size of 0 (procfs) or a lie only costs growing.
    struct stat status;
    // The test also keeps the unsigned subtraction below from wrapping.
    if (fstat(fileno(file), &status) == 0 && uint64_t(status.st_size) > offset)
        bytes.reserve(size_t(std::min<uint64_t>(byteLimit, uint64_t(status.st_size) - offset)));
    // Seeking past the end succeeds; the first read then gets nothing and the result is true.
    bool read = offset == 0 || fseeko(file, off_t(offset), SEEK_SET) == 0;
    uint8_t chunk[65536];
    while (read && bytes.size() < byteLimit) {
        size_t wanted = size_t(std::min<uint64_t>(sizeof chunk, byteLimit - bytes.size()));
        size_t got = std::fread(chunk, 1, wanted, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        // A short read means the end or an error, and only ferror tells which.
        if (got < wanted) {
            read = !std::ferror(file);
            break;
        }
    }
    std::fclose(file);
    return read;
}
