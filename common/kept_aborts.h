#pragma once
// Work done on a thread of its own must not end the process while the
// game's thread is busy: there, abort_with_message gives its text back to
// the one who runs the work, for the game's thread to end with it once it
// takes the work's result.

#include <functional>
#include <string>

// Runs the work; the text abort_with_message was called with within it,
// which then ended it, or empty when it ran through.
std::string run_keeping_abort_text(const std::function<void()>& work);
