#!/bin/sh
# Starts TARMIGO. The game reads its pictures and sounds from its working
# directory and writes ERROR.txt there, so it runs in a folder of the
# player's own that links the installed data. Started from a desktop menu
# there is no terminal to read a failure on, so a failure's message is
# also shown in a dialog.
set -eu

prefix=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
data="$prefix/share/games/tarmigo"
folder="${XDG_DATA_HOME:-$HOME/.local/share}/tarmigo"

mkdir -p "$folder"
for entry in "$data"/*; do
  ln -sfn "$entry" "$folder/$(basename "$entry")"
done
# An old message would pass for one about this start.
rm -f "$folder/ERROR.txt"

# Shows a message with the first dialog program the desktop has; the game
# has already printed it on standard error.
show_error() {
  if command -v zenity >/dev/null; then
    zenity --error --no-markup --title=TARMIGO --text="$1"
  elif command -v kdialog >/dev/null; then
    kdialog --title TARMIGO --error "$1"
  elif command -v xmessage >/dev/null; then
    xmessage -center -title TARMIGO "$1"
  fi
}

cd "$folder"
"$prefix/libexec/tarmigo/tarmigo" "$@" &
game=$!
# Whoever ends the launcher ends the game.
trap 'kill "$game" 2>/dev/null' HUP INT TERM
status=0
wait "$game" || status=$?
# A signal cuts the first wait short; the second gives the game's status.
if kill -0 "$game" 2>/dev/null; then
  wait "$game" || status=$?
fi
if [ "$status" -eq 1 ] && [ -f ERROR.txt ]; then
  # The game writes Latin-1; dialogs read UTF-8.
  show_error "$(iconv -f ISO-8859-1 -t UTF-8 ERROR.txt)" || true
fi
exit "$status"
