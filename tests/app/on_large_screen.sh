#!/bin/sh
# Runs a test program in an X server of its own, on a 2560 x 1600 screen
# that holds the largest window the program makes, so that X shows all of it.
# Usage: on_large_screen.sh PROGRAM [ARGUMENT...]
set -eu
. "$(dirname "$0")/../program/program_helpers.sh"
start_xvfb 2560x1600x24
trap 'kill "$server" 2>/dev/null || true' EXIT
status=0
DISPLAY=$server_display TARMIGO_TEST_DISPLAY=$server_display "$@" || status=$?
exit "$status"
