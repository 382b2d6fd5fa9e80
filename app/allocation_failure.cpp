/*
 * Has a failing operator new call a handler that never returns, instead of throwing
 * std::bad_alloc.
 */
#include "app/allocation_failure.h"

#include "common/common.h"

#include <new>

namespace {

[[noreturn]] void end_without_memory()
{
    abort_with_fixed_message(AllocationFailureText);
}

}

void end_on_allocation_failure()
{
    std::set_new_handler(end_without_memory);
}
