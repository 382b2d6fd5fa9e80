/*
 * Runs a test body in a forked child and turns its end into a plain record. The parent makes the
 * temporary directory before the fork, so both sides know its path; the child moves into it,
 * redirects standard error, then runs the preparation and the body. The parent waits, reads the
 * files left there, and only then deletes the directory.
 */
#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string make_temporary_directory()
{
    // mkdtemp fills in the X's in place, so the array must be writable.
    char pattern[] = "/tmp/tarmigo-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        std::perror("mkdtemp");
        std::abort();
    }
    return made;
}

}

std::string read_whole_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void write_whole_file(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

ChildOutcome run_in_child(const std::function<void()>& body, const std::function<void()>& prepare)
{
    std::string directory = make_temporary_directory();
    std::string stderrPath = directory + "/stderr.txt";
    // Text still buffered at the fork would be copied into the child and could be written twice.
    std::fflush(nullptr);

    pid_t child = fork();
    if (child == 0) {
        if (chdir(directory.c_str()) != 0)
            _exit(125);
        if (!std::freopen(stderrPath.c_str(), "w", stderr))
            _exit(125);
        // Standard error as the bytes written, whatever the caller's locale;
        // prepare may choose another.
        setenv("LC_ALL", "C", 1);
        if (prepare)
            prepare();
        body();
        // The body was expected to end the process; returning is an outcome of its own.
        _exit(124);
    }

    int status = 0;
    waitpid(child, &status, 0);

    ChildOutcome outcome{};
    outcome.exited = WIFEXITED(status);
    // -1 cannot be mistaken for a real status, which lies between 0 and 255.
    outcome.exitStatus = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.standardError = read_whole_file(stderrPath);
    std::string errorPath = directory + "/ERROR.txt";
    outcome.errorFileWritten = access(errorPath.c_str(), F_OK) == 0;
    outcome.errorFile = read_whole_file(errorPath);

    std::string cleanUp = "rm -rf '" + directory + "'";
    if (std::system(cleanUp.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", directory.c_str());
    return outcome;
}
