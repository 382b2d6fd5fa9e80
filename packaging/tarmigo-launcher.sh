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

# The launcher's texts are Latin-1 bytes, like the game's; this file is
# ASCII, so the accented letters are octal escapes for printf. What the
# system says (a command's reason, a path) is in the locale's charset
# already: each piece is converted once, from the charset it is in.
charset=$(locale charmap 2>/dev/null || true)
case $charset in
  # The C locale's ASCII takes the bytes as they are, as the game does.
  "" | ISO-8859-1 | ANSI_X3.4-1968) charset=ISO-8859-1 ;;
esac

# Text from the charset $1 in the charset $2.
converted() {
  if [ "$1" = "$2" ]; then
    printf '%s' "$3"
  else
    printf '%s' "$3" | iconv -f "$1" -t "$2//TRANSLIT" 2>/dev/null || printf '%s' "$3"
  fi
}

# The launcher's own words, a printf format of Latin-1 bytes with %%s
# where a piece goes, as a format in the locale's charset.
own() {
  converted ISO-8859-1 "$charset" "$(printf "$1")"
}

# Shows text in the locale's charset with the first dialog program the
# desktop has: zenity and kdialog read UTF-8, xmessage draws the bytes with
# a Latin-1 font.
show_dialog() {
  if command -v zenity >/dev/null; then
    zenity --error --no-markup --title=TARMIGO --text="$(converted "$charset" UTF-8 "$1")"
  elif command -v kdialog >/dev/null; then
    kdialog --title TARMIGO --error "$(converted "$charset" UTF-8 "$1")"
  elif command -v xmessage >/dev/null; then
    xmessage -center -title TARMIGO "$(converted "$charset" ISO-8859-1 "$1")"
  fi
}

could_not_start=$(own "TARMIGO n'a pas pu d\351marrer")

# The launcher's own failure: said on standard error and in a dialog.
fail() {
  printf 'tarmigo : %s\n' "$1" >&2
  show_dialog "$could_not_start : $1" || true
  exit 1
}

case ${1:-} in
  --help)
    printf '%s\n' "$(own "Usage : tarmigo [--help | --version]
Lance TARMIGO, un petit jeu de plates-formes, dans le dossier du joueur
(\$XDG_DATA_HOME/tarmigo, ou ~/.local/share/tarmigo), o\371 ERROR.txt dit ce qui
a emp\352ch\351 un d\351marrage.
Touches : Q et D marchent, Z saute, P attaque, les fl\350ches d\351placent la vue,
Entr\351e choisit, \311chap revient au menu, F2 quitte, F11 passe en plein \351cran.
D'autres touches : un fichier touches.txt dans le dossier du joueur, une ligne
par action chang\351e, \253 action = touche \273 (saut = espace), # pour un commentaire.
Actions : gauche, droite, saut, attaque, vue-haut, vue-bas, vue-gauche,
vue-droite, choix, retour, quitter, plein-ecran. Touches : une lettre, un
chiffre, F1 \340 F12, espace, entree, echap, fleche-haut, fleche-bas,
fleche-gauche, fleche-droite.")"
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
      fail "$(own "ni HOME ni XDG_DATA_HOME ne d\351signent de dossier o\371 jouer")"
    data_home="$HOME/.local/share"
    ;;
esac
folder="$data_home/tarmigo"

reason=$(mkdir -p "$folder" 2>&1) ||
  fail "$(printf "$(own "le dossier du joueur %%s ne peut pas \352tre cr\351\351 (%%s)")" "$folder" "$reason")"
for entry in "$data"/*; do
  reason=$(ln -sfn "$entry" "$folder/$(basename "$entry")" 2>&1) ||
    fail "$(printf "$(own "les donn\351es du jeu ne peuvent pas \352tre li\351es dans %%s (%%s)")" "$folder" "$reason")"
done
# An old message would pass for one about this start.
reason=$(rm -f "$folder/ERROR.txt" 2>&1) ||
  fail "$(printf "$(own "l'ancien %%s ne peut pas \352tre effac\351 (%%s)")" "$folder/ERROR.txt" "$reason")"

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
  message=$(converted ISO-8859-1 "$charset" "$(cat ERROR.txt)")
  text=$(printf "$(own "%%s. Ce message est aussi dans %%s :\n\n%%s")" "$could_not_start" "$folder/ERROR.txt" "$message")
  # The game's only texts without a space are the paths of the files it could not read.
  case $message in
    *" "*) ;;
    *) text="$text$(own "\n\nCe fichier du jeu manque ou ne peut pas \352tre lu.")" ;;
  esac
  show_dialog "$text" || true
elif [ "$status" -eq 1 ]; then
  # The game wrote no ERROR.txt: on a full disk, it could not.
  if [ "$(stat -f -c %a . 2>/dev/null)" = 0 ]; then
    line=$(printf "$(own "%%s, et son message n'a pas pu \352tre \351crit dans %%s : le dossier est plein")" \
      "$could_not_start" "$folder/ERROR.txt")
  else
    line=$(printf "$(own "%%s, et son message n'est pas dans %%s")" "$could_not_start" "$folder/ERROR.txt")
  fi
  printf 'tarmigo : %s\n' "$line" >&2
  show_dialog "$line" || true
fi
exit "$status"
