// Feeds arbitrary bytes to the BMP reader as a file, the way the game reads
// its pictures. Rejections are fine; any crash, out-of-bounds access or
// undefined behaviour is what the fuzzer looks for.

#include "gfx/bmp_reader.h"
#include "platform/byte_order.h"
#include "tests/fuzz/rejected_picture.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// Headers that promise huge pictures are accepted by design (the missing
// pixels read as zero); keeping them small keeps the fuzzer fast.
constexpr long long LargestFuzzedPixelCount = 1 << 22;

std::string input_path()
{
    static const std::string path = "/tmp/tarmigo-fuzz-" + std::to_string(getpid()) + ".bmp";
    return path;
}

bool write_input(const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(input_path().c_str(), "wb");
    if (!file)
        return false;
    bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

bool promises_a_huge_picture(const uint8_t* data, size_t size)
{
    if (size < 26)
        return false;
    auto field = [&](size_t at) { return static_cast<int32_t>(little_endian_u32(data + at)); };
    return static_cast<long long>(field(18)) * field(22) > LargestFuzzedPixelCount;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (promises_a_huge_picture(data, size) || !write_input(data, size))
        return 0;
    try {
        int32_t width = 0;
        int32_t height = 0;
        read_bmp_size(input_path(), width, height);
        uint8_t* pixels = read_bmp_rgb(input_path(), width, height);
        // Touch every byte, so that a buffer shorter than width * height * 3 shows.
        volatile uint8_t sum = 0;
        for (long long i = 0; i < static_cast<long long>(width) * height * 3; ++i)
            sum = sum + pixels[i];
        delete[] pixels;
    } catch (const RejectedPicture&) {
    }
    return 0;
}
