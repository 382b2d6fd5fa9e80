#!/bin/sh
# No test window opens on the display of the person running the tests.
# This test's own Xvfb stands in for that display: scripts/with-display
# inside it starts another server all the same, and a drawing test run
# outside scripts/with-display refuses to open its window and says why.
# Usage (with a display): own_display_test.sh SOURCE_FOLDER BUILD_FOLDER
set -eu
source_folder=$1
build=$2
users_display=$DISPLAY
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

inner=$("$source_folder/scripts/with-display" sh -c 'xdpyinfo >/dev/null && echo "$DISPLAY"') ||
  fail "scripts/with-display gave no display that answers"
[ -n "$inner" ] && [ "$inner" != "$users_display" ] ||
  fail "scripts/with-display used the display it was given ($users_display)"

status=0
env -u TARMIGO_TEST_DISPLAY "$build/tests/gfx/gfx_sprites_test" >/dev/null 2>"$errors" ||
  status=$?
message=$(cat "$errors")
[ "$status" -ne 0 ] || fail "a drawing test ran on a display scripts/with-display did not start"
case $message in
  *"scripts/with-display"*) ;;
  *) fail "a drawing test on a display not its own said \"$message\"" ;;
esac
[ -z "$(xdotool search --name 'tarmigo test' 2>/dev/null || true)" ] ||
  fail "a drawing test opened its window on the display it was not given"
echo "own display test passed"
