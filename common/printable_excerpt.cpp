/*
 * Copies a text byte by byte into a bounded excerpt, escaping what a message should not show raw.
 */
#include "common/common.h"

#include <cstdio>

std::string printable_excerpt(const std::string& text, size_t mostBytes)
{
    std::string excerpt;
    for (size_t i = 0; i < text.size() && i < mostBytes; ++i) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte >= ' ' && byte <= '~' && byte != '\\') {
            excerpt += char(byte);
        } else {
            // A backslash, x, two digits and the terminator: byte 0xE9 fills all five chars.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            excerpt += escaped;
        }
    }
    if (text.size() > mostBytes)
        excerpt += "...";
    return excerpt;
}
