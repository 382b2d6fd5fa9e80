// time-to-exit PROGRAM [ARGUMENTS...]: runs the program and prints the
// milliseconds from just before its exec to its end, then its exit status.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

double monotonic_ms()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}

int main(int argumentCount, char** arguments)
{
    if (argumentCount < 2) {
        std::fprintf(stderr, "usage: time-to-exit PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    double start = monotonic_ms();
    pid_t child = fork();
    if (child == 0) {
        execvp(arguments[1], arguments + 1);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::printf("%.2f %d\n", monotonic_ms() - start, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}
