/*
 * Reads a file chunk by chunk through one stack buffer, until the limit is reached or fread comes
 * up short.
 */
#include "gfx/file_start.h"

#include "common/common.h"

#include <algorithm>
#include <cstdio>

std::vector<uint8_t> read_file_start(const std::string& path, uint64_t byteLimit)
{
    std::vector<uint8_t> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        abort_with_message(path);
    uint8_t chunk[65536];
    while (bytes.size() < byteLimit) {
        // With a limit of 70000 the requests are 65536 and then 4464 bytes.
        size_t wanted = static_cast<size_t>(std::min<uint64_t>(sizeof chunk, byteLimit - bytes.size()));
        size_t got = std::fread(chunk, 1, wanted, file);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < wanted)
            break;
    }
    std::fclose(file);
    return bytes;
}
