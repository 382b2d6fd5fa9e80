#include "common/common.h"

#include <cstdio>

bool file_exists(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}
