#!/bin/sh
# Starts TARMIGO. The game reads its pictures and sounds from its working
# directory and writes ERROR.txt there, so it runs in a folder of the
# player's own that links the installed data. Started from a desktop menu
# there is no terminal to read a failure on, so a failure, the game's or the
# launcher's own, is also shown in a dialog. The game ends with the launcher.
set -eu

version=@PROJECT_VERSION@
prefix=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
data="$prefix/share/games/tarmigo"
game="$prefix/libexec/tarmigo/tarmigo"

# Texts are Latin-1 bytes, like the game's; this file is ASCII, so the
# accented letters are octal escapes for printf.

# Latin-1 text as a line in the locale's charset (the C locale's ASCII
# takes the bytes as they are, as the game does).
say() {
  charset=$(locale charmap 2>/dev/null || true)
  case $charset in
    "" | ISO-8859-1 | ANSI_X3.4-1968) printf '%s\n' "$1" ;;
    *) printf '%s\n' "$1" | iconv -f ISO-8859-1 -t "$charset//TRANSLIT" 2>/dev/null || printf '%s\n' "$1" ;;
  esac
}

# Shows Latin-1 text with the first dialog program the desktop has: zenity
# and kdialog read UTF-8, xmessage draws the bytes with a Latin-1 font.
show_dialog() {
  if command -v zenity >/dev/null; then
    zenity --error --no-markup --title=TARMIGO --text="$(printf '%s' "$1" | iconv -f ISO-8859-1 -t UTF-8)"
  elif command -v kdialog >/dev/null; then
    kdialog --title TARMIGO --error "$(printf '%s' "$1" | iconv -f ISO-8859-1 -t UTF-8)"
  elif command -v xmessage >/dev/null; then
    xmessage -center -title TARMIGO "$1"
  fi
}

could_not_start=$(printf "TARMIGO n'a pas pu d\351marrer")

# The launcher's own failure: said on standard error and in a dialog.
fail() {
  say "tarmigo : $1" >&2
  show_dialog "$could_not_start : $1" || true
  exit 1
}

case ${1:-} in
  --help)
    say "$(printf "Usage : tarmigo [--help | --version]
Lance TARMIGO, un petit jeu de plates-formes, dans le dossier du joueur
(\$XDG_DATA_HOME/tarmigo, ou ~/.local/share/tarmigo), o\371 ERROR.txt dit ce qui
a emp\352ch\351 un d\351marrage.
Touches : Q et D marchent, Z saute, P attaque, les fl\350ches d\351placent la vue,
Entr\351e choisit, \311chap revient au menu, F2 quitte.")"
    exit 0
    ;;
  --version)
    echo "tarmigo $version"
    exit 0
    ;;
esac

# As the XDG base directory rules say, a relative XDG_DATA_HOME is ignored.
case ${XDG_DATA_HOME:-} in
  /*) data_home=$XDG_DATA_HOME ;;
  *)
    [ -n "${HOME:-}" ] ||
      fail "$(printf "ni HOME ni XDG_DATA_HOME ne d\351signent de dossier o\371 jouer")"
    data_home="$HOME/.local/share"
    ;;
esac
folder="$data_home/tarmigo"

reason=$(mkdir -p "$folder" 2>&1) ||
  fail "$(printf "le dossier du joueur %s ne peut pas \352tre cr\351\351 (%s)" "$folder" "$reason")"
for entry in "$data"/*; do
  reason=$(ln -sfn "$entry" "$folder/$(basename "$entry")" 2>&1) ||
    fail "$(printf "les donn\351es du jeu ne peuvent pas \352tre li\351es dans %s (%s)" "$folder" "$reason")"
done
# An old message would pass for one about this start.
reason=$(rm -f "$folder/ERROR.txt" 2>&1) ||
  fail "$(printf "l'ancien %s ne peut pas \352tre effac\351 (%s)" "$folder/ERROR.txt" "$reason")"

cd "$folder"
# The game gets SIGTERM when the launcher ends, however it ends; setpriv
# (util-linux) asks the kernel for that.
if command -v setpriv >/dev/null; then
  setpriv --pdeathsig TERM "$game" "$@" &
else
  "$game" "$@" &
fi
game_pid=$!
# A background job ignores SIGINT and SIGQUIT: the launcher passes them on
# as the end of the game, and whoever else ends the launcher ends the game.
trap 'kill "$game_pid" 2>/dev/null' HUP INT QUIT TERM
status=0
wait "$game_pid" || status=$?
# A signal cuts the first wait short; the second gives the game's status.
if kill -0 "$game_pid" 2>/dev/null; then
  wait "$game_pid" || status=$?
fi
if [ "$status" -eq 1 ] && [ -f ERROR.txt ]; then
  show_dialog "$(printf "%s. Ce message est aussi dans %s :\n\n%s" "$could_not_start" "$folder/ERROR.txt" "$(cat ERROR.txt)")" ||
    true
fi
exit "$status"
