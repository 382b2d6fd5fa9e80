// Under the fuzzer a rejected picture must be an ordinary outcome, not the
// end of the process: this abort_with_message throws instead of exiting.

#include "common/common.h"
#include "tests/fuzz/rejected_picture.h"

[[noreturn]] void abort_with_message(const std::string& text)
{
    throw RejectedPicture{text};
}
