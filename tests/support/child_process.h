#pragma once
// Runs code that ends the process (abort_with_message and friends) in a
// forked child, in a fresh working directory, and reports how it ended.

#include <functional>
#include <string>

struct ChildOutcome {
    bool exited;             // ended by exit, not by a signal
    int exitStatus;          // when exited
    int signal;              // when killed by a signal
    std::string standardError;
    bool errorFileWritten;   // "ERROR.txt" exists in the child's directory
    std::string errorFile;   // its exact bytes
};

// The child runs body in a new empty temporary directory; files that the
// body needs may be written there by prepare, which runs in the child first
// with that directory as the working directory.
ChildOutcome run_in_child(const std::function<void()>& body,
                          const std::function<void()>& prepare = {});

// The exact bytes of a file, or an empty string when it cannot be read.
std::string read_whole_file(const std::string& path);
void write_whole_file(const std::string& path, const std::string& bytes);
