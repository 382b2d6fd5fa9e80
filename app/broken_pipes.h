#pragma once
// A write to a pipe whose reader has gone (./tarmigo 2>&1 | head -n 0)
// would kill the game with SIGPIPE before its message reached ERROR.txt.

// Ignores SIGPIPE: such a write only fails.
void ignore_broken_pipes();
