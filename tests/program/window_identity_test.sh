#!/bin/sh
# The window tells the desktop whose it is: WM_CLASS "tarmigo", "Tarmigo"
# (the menu entry's StartupWMClass), _NET_WM_PID the game's process, and
# _NET_WM_ICON the game's icon at 32 and 64 pixels, the 64 the very pixels
# of the installed 64 px icon. The title stays "Programme vierge", in
# WM_NAME and in UTF-8 in _NET_WM_NAME.
set -eu
build=$1
. "$(dirname "$0")/program_helpers.sh"

work=$(mktemp -d)
trap 'kill -9 "$game_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
start_game
wait_for_window

[ "$(xprop -id "$window_id" -notype WM_CLASS)" = 'WM_CLASS = "tarmigo", "Tarmigo"' ] ||
  fail "WM_CLASS is $(xprop -id "$window_id" WM_CLASS)"
[ "$(xprop -id "$window_id" -notype _NET_WM_PID)" = "_NET_WM_PID = $game_pid" ] ||
  fail "_NET_WM_PID is $(xprop -id "$window_id" _NET_WM_PID), the game is $game_pid"
[ "$(xprop -id "$window_id" -notype WM_NAME)" = 'WM_NAME = "Programme vierge"' ] ||
  fail "the title is $(xprop -id "$window_id" WM_NAME)"
[ "$(xprop -id "$window_id" _NET_WM_NAME)" = '_NET_WM_NAME(UTF8_STRING) = "Programme vierge"' ] ||
  fail "the EWMH title is $(xprop -id "$window_id" _NET_WM_NAME)"
desktop_entry=$(dirname "$0")/../../packaging/org.tarmigo.tarmigo.desktop
grep -qx 'StartupWMClass=Tarmigo' "$desktop_entry" || fail "the menu entry does not name the window's class"

# The icon: width, height and ARGB pixels, one number a line.
xprop -id "$window_id" -notype -f _NET_WM_ICON 32c _NET_WM_ICON |
  sed 's/^[^=]*= //' | tr ',' '\n' | tr -d ' ' >"$work/icon"
[ "$(sed -n 1,2p "$work/icon" | tr '\n' ' ')" = "32 32 " ] || fail "the first icon is not 32 x 32"
[ "$(sed -n 1027,1028p "$work/icon" | tr '\n' ' ')" = "64 64 " ] || fail "the second icon is not 64 x 64"
[ "$(wc -l <"$work/icon")" -eq $((2 + 32 * 32 + 2 + 64 * 64)) ] || fail "the icon property has $(wc -l <"$work/icon") numbers"
sed -n "1029,\$p" "$work/icon" >"$work/window64"
convert "$build/icons/tarmigo-64.png" -depth 8 RGBA:- | od -An -v -tu1 |
  awk '{ for (i = 1; i <= NF; i++) { byte[n % 4] = $i; n++
         if (n % 4 == 0) printf "%.0f\n", byte[3] * 16777216 + byte[0] * 65536 + byte[1] * 256 + byte[2] } }' >"$work/png64"
cmp -s "$work/window64" "$work/png64" || fail "the window's 64 px icon is not the installed icon's pixels"
[ "$(sort -u "$work/window64" | wc -l)" -gt 10 ] || fail "the icon has hardly any colours"

tap F2
wait_for_exit
echo "window identity test passed"
