// Capped reads: never a byte past the cap, whatever the file holds, from
// any offset; a cap that is not a whole number of the reader's chunks is
// where an overshoot would show.

#include "platform/file_bytes.h"
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

struct CappedRead {
    const char* what;
    uint64_t offset;
    uint64_t cap;
    size_t expected; // bytes
};

TEST(FileBytes, ReadNoFurtherThanTheCapFromAnyOffset)
{
    char path[] = "/tmp/tarmigo-file-bytes-XXXXXX";
    const int descriptor = mkstemp(path);
    ASSERT_GE(descriptor, 0);
    close(descriptor);
    std::string bytes(300000, '\0');
    for (size_t index = 0; index < bytes.size(); ++index)
        bytes[index] = char(index * 7 + index / 251);
    write_whole_file(path, bytes);

    const CappedRead cases[] = {
        {"a few bytes", 0, 10, 10},
        {"a chunk and a byte", 0, 65537, 65537},
        {"just under two chunks, from an offset", 1000, 131071, 131071},
        {"past the end", 250000, 100000, 50000},
        {"from the end", 300000, 10, 0},
        {"no cap at all", 0, 0, 0},
    };
    for (const CappedRead& read : cases) {
        std::vector<uint8_t> got{1, 2, 3};
        ASSERT_TRUE(read_file_bytes(path, read.offset, read.cap, got)) << read.what;
        ASSERT_EQ(got.size(), read.expected) << read.what;
        EXPECT_TRUE(std::string(got.begin(), got.end()) == bytes.substr(size_t(read.offset), read.expected)) << read.what;
    }
    std::vector<uint8_t> got;
    EXPECT_FALSE(read_file_bytes("/tmp/tarmigo-no-such-file", 0, 10, got));
    unlink(path);
}

}
