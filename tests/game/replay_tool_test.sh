#!/bin/sh
# The replay tool as its users run it: the same script of frame counts gives
# the same frames right after start-up, after 200 hours of running and drawn; a route step
# presses its keys on the way as asked; a route step that does not hold ends
# with status 1 naming the step, the frame and the state; a command line it
# does not know ends with status 2 and one line of usage, and a bad input
# line is echoed short and printable; a line over the cap and a count too
# large are refused, saying so. Run from the build folder.
# Usage: replay_tool_test.sh HELD-SCRIPT
set -eu
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SDL_AUDIODRIVER=dummy
export SDL_AUDIODRIVER

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

./tarmigo-replay < "$script" > "$work/at-start"
./tarmigo-replay --hours 200 < "$script" > "$work/after-200-hours"
[ "$(wc -l < "$work/at-start")" -eq "$(grep -v '^#' "$script" | awk 'NF == 2 { frames += $1 } END { print frames }')" ] ||
  fail "the script's frames were not all run"
if ! cmp -s "$work/at-start" "$work/after-200-hours"; then
  diff "$work/at-start" "$work/after-200-hours" | head -n 5 >&2
  fail "after 200 hours the same script gives other frames"
fi
# Drawn (slow, so only the menu, stage 1's start and its corridor), the same frames too.
drawn_frames=600
awk -v wanted="$drawn_frames" '/^[[:space:]]*(#|$)/ { next }
  { count = $1; if (played + count > wanted) count = wanted - played
    print count, $2; played += count; if (played >= wanted) exit }' "$script" |
  ./tarmigo-replay --draw > "$work/drawn"
head -n "$drawn_frames" "$work/at-start" | cmp -s - "$work/drawn" || fail "drawn, the same script gives other frames"

# Pressing on the way: Z at the top of every rise, a jump each time, never two frames running.
printf '1 -\npress Enter\nwait until standing within 120\nwait until jumps = 2 pressing Z when vy <= 0 within 120\n' |
  ./tarmigo-replay > "$work/route"
awk '$9 == 2 { found = 1 } END { exit !found }' "$work/route" || fail "pressing Z at the top of each rise gave no second jump"

# A step that cannot hold: the line, the frame reached and the state, status 1.
status=0
printf '1 -\npress Enter\nhold Q until x >= 400 within 30\n' |
  ./tarmigo-replay > "$work/out" 2> "$work/err" || status=$?
[ "$status" -eq 1 ] || fail "a step that does not hold: status $status, not 1"
[ "$(wc -l < "$work/out")" -eq 32 ] || fail "a step that does not hold: $(wc -l < "$work/out") frames run, not 32"
grep -q '^tarmigo-replay: line 3: not met within 30 frames: hold Q until x >= 400 within 30$' "$work/err" ||
  fail "a step that does not hold is not named: $(cat "$work/err")"
grep -q '^  after frame 32: screen stage 1, x [0-9.]*, y [0-9.]*, vy [-0-9.]*, lives 4, coins 0, scale 1, jumps 0' "$work/err" ||
  fail "a step that does not hold does not tell the state: $(cat "$work/err")"

# Each bad command line: status 2, one line on standard error, nothing run.
for arguments in "--bogus" "--hours" "--hours -1" "--hours 2.5" "--hours 100001" "script.replay" "--hours 1 extra" \
                 "--draw --draw" "--screens --draw"; do
  status=0
  # shellcheck disable=SC2086 # each case is split into its words on purpose
  ./tarmigo-replay $arguments < "$script" > "$work/out" 2> "$work/err" || status=$?
  [ "$status" -eq 2 ] || fail "\"$arguments\": status $status, not 2"
  [ "$(wc -l < "$work/err")" -eq 1 ] && grep -q '^usage: tarmigo-replay ' "$work/err" ||
    fail "\"$arguments\": standard error is not one line of usage: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "\"$arguments\": frames were run"
done

# A line of 100 kB with terminal escapes and a NUL byte: its error shows a short, printable excerpt.
{
  printf '1 -\n'
  printf '\033]0;title\007\033[2J2 D\000'
  head -c 100000 /dev/zero | tr '\0' 'x'
  printf '\n'
} > "$work/bad-script"
status=0
./tarmigo-replay < "$work/bad-script" > "$work/out" 2> "$work/err" || status=$?
[ "$status" -eq 2 ] || fail "bad line: status $status, not 2"
line=$(grep 'line 2:' "$work/err") || fail "bad line: no error naming line 2: $(head -c 300 "$work/err")"
[ "${#line}" -le 320 ] || fail "bad line: the error is ${#line} bytes long"
LC_ALL=C grep -q '[^ -~]' "$work/err" && fail "bad line: the error holds bytes that are not printable"
case $line in
  *'\x1B]0;title\x07\x1B[2J2 D\x00xxxx'*'...') ;;
  *) fail "bad line: the excerpt is not escaped as expected: $line" ;;
esac
# A line of 400 MB: refused at the cap on a line's length, which the error
# names, within 10 s and without holding the line.
status=0
{ printf '1 -\n'; head -c 400000000 /dev/zero | tr '\0' 'x'; printf '\n'; } |
  timeout 10 /usr/bin/time -f %M -o "$work/peak" ./tarmigo-replay > "$work/out" 2> "$work/err" || status=$?
[ "$status" -eq 2 ] || fail "a line of 400 MB: status $status, not 2"
grep -q '^tarmigo-replay: line 2: longer than 4096 bytes: xxx*\.\.\.$' "$work/err" ||
  fail "a line of 400 MB: the error does not name the cap: $(head -c 300 "$work/err")"
peak_kb=$(tail -n 1 "$work/peak")
[ "$peak_kb" -le 200000 ] || fail "a line of 400 MB: peak memory $peak_kb kB"
# A count of 10 digits: the error says it is too large.
status=0
printf '1 -\n1000000000 D\n' | ./tarmigo-replay > "$work/out" 2> "$work/err" || status=$?
[ "$status" -eq 2 ] || fail "a count of 10 digits: status $status, not 2"
grep -qx 'tarmigo-replay: line 2: count too large, at most 9 digits: 1000000000 D' "$work/err" ||
  fail "a count of 10 digits: $(cat "$work/err")"
[ "$(wc -l < "$work/out")" -eq 1 ] || fail "a count of 10 digits: frames were run past line 1"

echo "replay tool: same frames after 200 hours and drawn, pressing on the way, a failed step named," \
     "bad command lines and input lines refused, a 400 MB line in $peak_kb kB"
