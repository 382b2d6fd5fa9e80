#!/bin/sh
# The real game started in odd surroundings, each in a folder of its own:
# FIFOs in place of data files, a FIFO or a link named ERROR.txt, an
# ERROR.txt that cannot be written, standard streams closed, no display.
# Each must end in time with status 1, neither killed by a signal nor hung,
# and with its message where the user will see it.
set -eu
build=$1
. "$(dirname "$0")/../program/program_helpers.sh"
. "$(dirname "$0")/data_cases.sh"

cannot_write_text=$(printf "ERROR.txt : \351criture impossible (Permission denied), le message ci-dessus n'y est pas")
window_text=$(printf "la fen\352tre du jeu ne peut pas s'ouvrir")

# --- FIFOs where data files belong: treated as missing, never opened ---
for file in Images/backgroundmenu.jpg Images/Bloc2.jpg Images/9Seyia.bmp debut.wav; do
  new_case
  remove "$file"
  mkfifo "$case_dir/$file"
  expect_failure "a FIFO as $file" "$(missing_text "$file")"
done
new_case
remove Images/arial.ttf
mkfifo "$case_dir/Images/arial.ttf"
expect_failure "a FIFO as the font" "FT_New_Face failed (there is probably a problem with your font file)"
new_case
remove qex_saut.wav
mkfifo "$case_dir/fifo"
ln -s fifo "$case_dir/qex_saut.wav"
expect_failure "a link to a FIFO as qex_saut.wav" "$(missing_text qex_saut.wav)"

# --- What stands at ERROR.txt is replaced: a FIFO, a link to a file elsewhere ---
new_case
remove Images/Bloc3.jpg
mkfifo "$case_dir/ERROR.txt"
start_case_game
wait_for_exit
[ -f "$case_dir/ERROR.txt" ] || fail "case $cases: ERROR.txt is still a FIFO"
check_failure "a FIFO named ERROR.txt" Images/Bloc3.jpg

new_case
remove Images/Bloc3.jpg
printf 'not to be overwritten' > "$work/elsewhere.txt"
ln -s "$work/elsewhere.txt" "$case_dir/ERROR.txt"
start_case_game
wait_for_exit
check_failure "a link named ERROR.txt" Images/Bloc3.jpg
[ ! -L "$case_dir/ERROR.txt" ] || fail "case $cases: ERROR.txt is still a link"
[ "$(cat "$work/elsewhere.txt")" = "not to be overwritten" ] ||
  fail "case $cases: the file the link pointed to was overwritten: $(cat "$work/elsewhere.txt")"

# --- ERROR.txt cannot be written and a stale one is there: standard error says so ---
# The folder is made read-only; root, whom that does not stop, runs the game as nobody,
# from copies: nobody may not reach the build.
new_case
remove Images/Bloc3.jpg
copy_case_files
stale_error_file
chmod 755 "$work"
chmod 555 "$case_dir"
if [ "$(id -u)" -eq 0 ]; then
  start_case_game setpriv --reuid=65534 --regid=65534 --clear-groups
else
  start_case_game
fi
wait_for_exit
chmod 755 "$case_dir"
[ "$exit_status" -eq 1 ] || fail "case $cases (ERROR.txt unwritable): exit status $exit_status, not 1"
grep -Fxq Images/Bloc3.jpg "$work/stderr.$cases" ||
  fail "case $cases (ERROR.txt unwritable): the message is not on standard error: $(cat "$work/stderr.$cases")"
grep -Fxq "$cannot_write_text" "$work/stderr.$cases" ||
  fail "case $cases (ERROR.txt unwritable): standard error does not say that ERROR.txt was not written: $(cat "$work/stderr.$cases")"
no_window_left "ERROR.txt unwritable"

# --- Standard streams closed: the X connection must not become standard error ---
new_case
remove Images/Bloc3.jpg
stale_error_file
(cd "$case_dir" && exec ./tarmigo) >/dev/null 2>&- &
game_pid=$!
wait_for_exit
[ "$exit_status" -eq 1 ] || fail "case $cases (2>&-): exit status $exit_status, not 1"
[ "$(cat "$case_dir/ERROR.txt")" = Images/Bloc3.jpg ] || fail "case $cases (2>&-): ERROR.txt holds $(cat "$case_dir/ERROR.txt")"
no_window_left "2>&-"

new_case
remove Images/Bloc3.jpg
stale_error_file
(cd "$case_dir" && exec ./tarmigo) <&- >&- 2>&- &
game_pid=$!
wait_for_exit
[ "$exit_status" -eq 1 ] || fail "case $cases (<&- >&- 2>&-): exit status $exit_status, not 1"
[ "$(cat "$case_dir/ERROR.txt")" = Images/Bloc3.jpg ] ||
  fail "case $cases (<&- >&- 2>&-): ERROR.txt holds $(cat "$case_dir/ERROR.txt")"
no_window_left "<&- >&- 2>&-"

# --- No display to open the window on ---
new_case
stale_error_file
start_case_game env -u DISPLAY
wait_for_exit
check_failure "no DISPLAY" "$(printf 'DISPLAY non d\351fini : %s' "$window_text")"

# Set but empty is no display either, not a display named "".
new_case
stale_error_file
start_case_game env DISPLAY=
wait_for_exit
check_failure "DISPLAY set but empty" "$(printf 'DISPLAY non d\351fini : %s' "$window_text")"

[ ! -e /tmp/.X11-unix/X65535 ] || fail "display :65535 exists here"
new_case
stale_error_file
start_case_game env DISPLAY=:65535
wait_for_exit
check_failure "a display that does not exist" "Affichage :65535 inaccessible : $window_text"

new_case
stale_error_file
start_case_game env DISPLAY="$(printf ':1\033[2J')"
wait_for_exit
check_failure "a display name with a terminal escape" "Affichage :1\\x1B[2J inaccessible : $window_text"

# --- A display without GLX, and no OpenGL window to be had: freeglut's
# context and frame buffer failures under tight limits ---
start_xvfb 1280x1024x24 -noreset -extension GLX
new_case
stale_error_file
start_case_game env DISPLAY="$server_display"
wait_for_exit
kill "$server"
check_failure "a display without GLX" "L'affichage $server_display n'offre pas OpenGL (GLX) : $window_text"

# With no descriptor to spare the driver's words cannot be held back, and
# freeglut's stand; in 200 MB the driver cannot load, and says so.
no_gl_window=$(printf "La fen\352tre du jeu ne peut pas s'ouvrir (freeglut : ")
no_gl=$(printf "OpenGL ne peut pas \352tre mis en place (")
for limit in "-n 5" "-v 200000"; do
  new_case
  remove Images/Bloc3.jpg
  stale_error_file
  # Only the standard streams open, whatever the test was given.
  start_case_game sh -c "for fd in 3 4 5 6 7 8 9; do eval \"exec \$fd>&-\"; done; ulimit $limit && exec \"\$@\"" limit
  wait_for_exit
  message=$(cat "$case_dir/ERROR.txt")
  case $limit:$message in
    "-n 5:$no_gl_window"*")" | "-v 200000:$no_gl"*"MESA-LOADER: failed to open"*") : $window_text") ;;
    *) fail "case $cases (ulimit $limit): status $exit_status, ERROR.txt holds \"$message\", standard error: $(cat "$work/stderr.$cases")" ;;
  esac
  check_failure "ulimit $limit" "$message"
done

# An invalid GALLIUM_DRIVER: Mesa's words say why the GL cannot be set up.
new_case
remove Images/Bloc3.jpg
stale_error_file
start_case_game env GALLIUM_DRIVER=no-such-driver
wait_for_exit
check_failure "an invalid GALLIUM_DRIVER" \
  "${no_gl}libGL error: glx: failed to create drisw screen ; libGL error: failed to load driver: swrast) : $window_text"

echo "hostile environments: $cases cases ok"
