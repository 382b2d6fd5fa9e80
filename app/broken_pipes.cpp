/*
 * Sets SIGPIPE to ignored for the whole process, so that writing to a readerless pipe returns
 * EPIPE.
 */
#include "app/broken_pipes.h"

#include <csignal>

void ignore_broken_pipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}
