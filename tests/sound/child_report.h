#pragma once
// Figures a child process hands back to its test, as "name=value" lines on
// standard error (run_in_child captures it).

#include "tests/support/child_process.h"

#include <string>

void report_to_parent(const char* name, long value);

// The value the child reported under that name; fails the test when there is none.
long reported_value(const ChildOutcome& outcome, const std::string& name);
