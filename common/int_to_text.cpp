/*
 * Formats a number through a stack buffer with ample room for 32 bits.
 */
#include "common/common.h"

#include <cstdio>

std::string int_to_text(int32_t number)
{
    char text[100];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(number));
    return text;
}
