#!/bin/sh
# A build for playing configures with neither GTest nor Google Benchmark:
# both are hidden from CMake, which must still configure the game alone,
# and must refuse once the tests are asked for (so the hiding works).
# Usage: configure_for_playing_test.sh SOURCE_FOLDER
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

configure() {
  cmake -S "$1" -B "$work/build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "$2" >"$work/log" 2>&1
}

configure "$1" -DBUILD_TESTING=OFF || {
  cat "$work/log" >&2
  fail "without GTest and Google Benchmark the game does not configure"
}
rm -rf "$work/build"
! configure "$1" -DBUILD_TESTING=ON || fail "the tests configured without GTest: the packages were not hidden"
echo "configure for playing test passed"
