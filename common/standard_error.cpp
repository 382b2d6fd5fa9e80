#include "common/common.h"

#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

bool Prepared;
iconv_t FromLatin1 = iconv_t(-1); // none: the bytes go out as they are

void write_bytes(const char* bytes, size_t size)
{
    while (size > 0) {
        ssize_t count = write(STDERR_FILENO, bytes, size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        bytes += count;
        size -= size_t(count);
    }
}

}

void prepare_standard_error()
{
    if (Prepared)
        return;
    Prepared = true;
    std::setlocale(LC_CTYPE, "");
    const char* charset = nl_langinfo(CODESET);
    // Latin-1 needs nothing; nor does the C locale, whose plain ASCII says
    // nothing of the bytes above 127, so they stay as the game wrote them.
    if (!charset || !*charset || std::strcmp(charset, "ISO-8859-1") == 0 ||
        std::strcmp(charset, "ANSI_X3.4-1968") == 0)
        return;
    char target[100];
    std::snprintf(target, sizeof target, "%s//TRANSLIT", charset);
    FromLatin1 = iconv_open(target, "ISO-8859-1");
}

void write_standard_error_line(const char* text, size_t size)
{
    prepare_standard_error();
    // What others printed through stdio comes first, as it was printed first.
    std::fflush(stderr);
    if (FromLatin1 == iconv_t(-1)) {
        write_bytes(text, size);
        write_bytes("\n", 1);
        return;
    }
    iconv(FromLatin1, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text);
    size_t inLeft = size;
    char converted[256];
    while (inLeft > 0) {
        char* out = converted;
        size_t outLeft = sizeof converted;
        size_t result = iconv(FromLatin1, &in, &inLeft, &out, &outLeft);
        write_bytes(converted, size_t(out - converted));
        if (result == size_t(-1) && errno != E2BIG) {
            // A character the charset lacks even in approximation.
            write_bytes("?", 1);
            ++in;
            --inLeft;
        }
    }
    write_bytes("\n", 1);
}
