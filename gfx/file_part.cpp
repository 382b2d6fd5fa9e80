/*
 * Gives callers the bytes without an error code to check: a failed read goes to
 * abort_with_message.
 */
#include "gfx/file_part.h"

#include "common/common.h"
#include "platform/file_bytes.h"

std::vector<uint8_t> read_file_part(const std::string& path, uint64_t offset, uint64_t byteLimit)
{
    std::vector<uint8_t> bytes;
    if (!read_file_bytes(path.c_str(), offset, byteLimit, bytes))
        abort_with_message(path);
    return bytes;
}
