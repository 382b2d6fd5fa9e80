#include "common/common.h"

#include <cstdio>
#include <cstdlib>

[[noreturn]] void abort_with_message(const std::string& text)
{
    if (FILE* file = std::fopen("ERROR.txt", "wb")) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    std::fprintf(stderr, "%s\n", text.c_str());
    std::exit(1);
}
