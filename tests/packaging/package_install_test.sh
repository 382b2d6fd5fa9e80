#!/bin/sh
# The .deb installed with dpkg into a throw-away root, as on a player's
# machine: the installed game has Debian's hardening, the game started
# from the installed launcher in another folder ends with F2, a launcher
# ended by a signal takes the game with it, and dpkg -r takes away every
# file the package brought.
# Usage (with a display): package_install_test.sh PACKAGE_FOLDER SOURCE_FOLDER
set -eu
. "$2/tests/packaging/package_test_setup.sh"

# An empty root with a dpkg database of its own; none of the package's
# dependencies is in it, and only the font is needed to play.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$work/elsewhere" "$work/home"
touch "$root/var/lib/dpkg/status"
# dpkg runs ldconfig and start-stop-daemon, which a user's PATH lacks.
dpkg_in_root() {
  PATH="$PATH:/usr/sbin:/sbin" dpkg --root="$root" --log=/dev/null --force-not-root "$@" >"$work/dpkg.log" 2>&1 || {
    cat "$work/dpkg.log" >&2
    fail "dpkg $* failed in the throw-away root"
  }
}
# Everything in the root but dpkg's own records.
root_listing() {
  (cd "$root" && find . ! -path './var/lib/dpkg/*' | sort)
}

before_install=$(root_listing)
dpkg_in_root --force-depends -i "$package"
provide_linked_font "$root"

# PIE, stack protector, fortified functions, full RELRO with bind-now.
# Debian 12's C library start files carry no control-flow protection
# marks, so no program linked against them can have it.
hardening-check --nocfprotection "$root/usr/libexec/tarmigo/tarmigo" >"$work/hardening" || {
  cat "$work/hardening" >&2
  fail "the installed game lacks some hardening"
}

start_installed() {
  (cd "$work/elsewhere" && exec env HOME="$work/home" XDG_DATA_HOME= "$root/usr/games/tarmigo") &
  game_pid=$!
}

# 1. The installed launcher finds the installed game and data; F2 ends it.
start_installed
wait_for_window
player_folder="$work/home/.local/share/tarmigo"
[ "$(readlink "$player_folder/Images")" = "$root/usr/share/games/tarmigo/Images" ] ||
  fail "the player's folder does not link the installed pictures"
tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the installed game with status $exit_status"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from"

# 2. Ending the launcher ends the game: no window is left behind.
start_installed
wait_for_window
kill -TERM "$game_pid"
wait_for_exit
tries=0
while xdotool search --class "$GameWindowClass" >/dev/null 2>&1; do
  tries=$((tries + 1))
  [ "$tries" -le 100 ] || fail "the game's window stayed after its launcher was ended"
  sleep 0.1
done

# 3. dpkg -r takes every file and folder the package brought; with no
#    configuration files there is nothing left to purge.
dpkg_in_root -r tarmigo
rm "$font_in_root"
rmdir -p "$(dirname "$font_in_root")" 2>/dev/null || true
[ "$(root_listing)" = "$before_install" ] || fail "dpkg -r left: $(root_listing)"
! dpkg-query --admindir="$root/var/lib/dpkg" -W tarmigo >/dev/null 2>&1 ||
  fail "dpkg still knows tarmigo after dpkg -r"

echo "package install test passed"
