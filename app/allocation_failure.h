#pragma once
// A picture the limits allow may still not fit in the memory a user grants
// the game (ulimit -v): an uncaught std::bad_alloc would end it with
// SIGABRT and no ERROR.txt.

// Exact bytes of the message; plain ASCII, so that it needs no conversion either.
constexpr const char* AllocationFailureText = "Allocation impossible : RAM insuffisante";

// Makes a failed allocation end the game through abort_with_fixed_message.
void end_on_allocation_failure();
