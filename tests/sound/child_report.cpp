/*
 * Writes figures as lines of text in the child and finds them again by name in the parent's copy
 * of its standard error.
 */
#include "tests/sound/child_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

void report_to_parent(const char* name, long value)
{
    std::fprintf(stderr, "%s=%ld\n", name, value);
}

long reported_value(const ChildOutcome& outcome, const std::string& name)
{
    std::istringstream lines(outcome.standardError);
    // The "=" is part of the match, so a longer name with the same beginning is passed over; the
    // first match wins.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name + "=", 0) == 0)
            return std::stol(line.substr(name.size() + 1));
    ADD_FAILURE() << "the child reported no " << name << "; its standard error:\n" << outcome.standardError;
    return -1;
}
