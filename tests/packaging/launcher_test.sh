#!/bin/sh
# The launcher of the .deb, as a player's terminal and desktop use it:
# --help and --version answered without starting the game, an empty or
# relative XDG_DATA_HOME ignored (the player's folder goes under HOME and
# nothing is made anywhere else), and the game ending with its launcher
# whatever the signal: SIGQUIT to its process group (Ctrl+\), or SIGKILL to
# the launcher alone.
# Usage (with a display): launcher_test.sh PACKAGE_FOLDER SOURCE_FOLDER
set -eu
. "$2/tests/packaging/package_test_setup.sh"

root="$work/root"
dpkg -x "$package" "$root"
provide_linked_font "$root"
launcher="$root/usr/games/tarmigo"
home="$work/home"
player_folder="$home/.local/share/tarmigo"
mkdir -p "$home" "$work/elsewhere"

# Runs the launcher from $work/elsewhere with HOME in the work folder and
# any further VARIABLE=value given; in the background with &.
launch() {
  (cd "$work/elsewhere" && exec env HOME="$home" "$@" "$launcher" ${launcher_arguments:-})
}

# 1. --help and --version: an answer, status 0, no game, no player's folder.
launcher_arguments=--help
help=$(launch) || fail "--help ended with status $?"
case $help in
  "Usage : tarmigo"*) ;;
  *) fail "--help said \"$help\"" ;;
esac
launcher_arguments=--version
version=$(launch) || fail "--version ended with status $?"
# The upstream version: the package's, without its Debian revision.
package_version=$(dpkg-deb -f "$package" Version)
[ "$version" = "tarmigo ${package_version%-*}" ] || fail "--version said \"$version\", the package is $package_version"
launcher_arguments=
[ ! -e "$player_folder" ] || fail "--help or --version made the player's folder"

# 2. An empty or a relative XDG_DATA_HOME is ignored: the folder is under
#    HOME, and neither the folder the launcher ran in nor / gains anything.
root_before=$(ls -A /)
for data_home in "" relative/data; do
  rm -rf "$player_folder"
  launch XDG_DATA_HOME="$data_home" &
  game_pid=$!
  wait_for_window
  [ -L "$player_folder/Images" ] || fail "with XDG_DATA_HOME=\"$data_home\" the player's folder is not under HOME"
  tap F2
  wait_for_exit
  [ "$exit_status" -eq 0 ] || fail "with XDG_DATA_HOME=\"$data_home\" F2 ended the game with status $exit_status"
  [ -z "$(ls -A "$work/elsewhere")" ] ||
    fail "with XDG_DATA_HOME=\"$data_home\" the launcher made $(ls -A "$work/elsewhere") where it ran"
  [ "$(ls -A /)" = "$root_before" ] || fail "with XDG_DATA_HOME=\"$data_home\" something was made in /"
done

# 3. The game ends with its launcher, whatever the signal. The launcher
#    leads a process group of its own, as in a terminal, where SIGINT and
#    SIGQUIT are not ignored as they are for this script's background jobs.
game_of_window() {
  xprop -id "$window_id" -notype _NET_WM_PID | sed 's/.* = //'
}
for signal in QUIT KILL; do
  (cd "$work/elsewhere" && exec env --default-signal=INT,QUIT HOME="$home" setsid "$launcher") &
  game_pid=$!
  wait_for_window
  game=$(game_of_window)
  [ -n "$game" ] && [ "$game" != "$game_pid" ] || fail "no game process of its own under the launcher"
  if [ "$signal" = QUIT ]; then
    kill -QUIT "-$game_pid"
  else
    kill -KILL "$game_pid"
  fi
  wait "$game_pid" 2>/dev/null || true
  tries=0
  while kill -0 "$game" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || {
      kill -9 "$game"
      fail "SIG$signal to the launcher left the game running"
    }
    sleep 0.1
  done
done

echo "launcher test passed"
