#!/bin/sh
# make install as a player gets it: the build installed into ~/.local of a
# temporary home (its path holds a space), where the player's folder is
# too, the game started through the installed launcher from another
# folder, in an X server of its own; then a broken installation whose
# failure must land in the player's folder; then make uninstall.
# Usage (with a display): install_test.sh BUILD_FOLDER SOURCE_FOLDER
set -eu
build=$1
source_folder=$2

. "$source_folder/tests/program/program_helpers.sh"
. "$source_folder/tests/packaging/fake_dialogs.sh"

work=$(mktemp -d)
trap 'kill -9 "${game_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
home="$work/player home"
prefix="$home/.local"
mkdir -p "$work/elsewhere" "$home"

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

for file in bin/tarmigo libexec/tarmigo/tarmigo; do
  [ -x "$prefix/$file" ] || fail "$file is not installed as a program"
done
for file in Images/background1.jpg Images/9Seyia.bmp Images/arial.ttf Images/arial.ttf.copyright \
            debut.wav qex_super-tovik.wav; do
  [ -s "$prefix/share/games/tarmigo/$file" ] || fail "share/games/tarmigo/$file is missing"
done
for file in man/man6/tarmigo.6.gz metainfo/org.tarmigo.tarmigo.metainfo.xml doc/tarmigo/copyright doc/tarmigo/changelog.gz; do
  [ -s "$prefix/share/$file" ] || fail "share/$file is missing"
done
# The documents give the coins for a life that the game counts, filled in by the build.
coins_per_life=$(sed -n 's/.*CoinsPerLife = \([0-9]*\);.*/\1/p' "$source_folder/game/player.h")
[ -n "$coins_per_life" ] || fail "no CoinsPerLife in game/player.h"
gzip -dc "$prefix/share/man/man6/tarmigo.6.gz" > "$work/tarmigo.6"
for document in "$work/tarmigo.6" "$prefix/share/metainfo/org.tarmigo.tarmigo.metainfo.xml"; do
  grep -q "(a life for every $coins_per_life)" "$document" || fail "$document does not give $coins_per_life coins a life"
  ! grep -n '@[A-Za-z_]*@' "$document" || fail "$document holds a word the build did not fill in"
done
for size in 48 64 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/tarmigo.png" ] || fail "no ${size}x${size} icon"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/tarmigo.svg" ] || fail "no scalable icon"
desktop="$prefix/share/applications/org.tarmigo.tarmigo.desktop"
grep -qx 'Categories=Game;ArcadeGame;' "$desktop" || fail "the desktop entry lacks its categories"
# ~/.local/bin may not be on the desktop session's PATH: the launcher's own path, quoted.
grep -qxF "Exec=\"$prefix/bin/tarmigo\"" "$desktop" ||
  fail "the desktop entry does not start the installed launcher by its path: $(grep Exec "$desktop")"
desktop-file-validate "$desktop" || fail "the installed desktop entry is not valid"

# Starts an installed launcher from another folder; sets game_pid.
start_installed() {
  (cd "$work/elsewhere" && exec env HOME="$home" "$@") &
  game_pid=$!
}

# 1. A good installation: the window opens, the player's folder holds links
#    to the data, nothing is written where the launcher was started, F2 ends it.
start_installed XDG_DATA_HOME= "$prefix/bin/tarmigo"
wait_for_window
player_folder="$home/.local/share/tarmigo"
[ -L "$player_folder/Images" ] || fail "the player's folder does not link the installed pictures"
[ -L "$player_folder/debut.wav" ] || fail "the player's folder does not link the installed sounds"
[ ! -e "$player_folder/ERROR.txt" ] || fail "a good start wrote ERROR.txt: $(cat "$player_folder/ERROR.txt")"
tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the installed game with status $exit_status"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from"

# 2. A picture missing from a copy of the installation: the message names it
#    in ERROR.txt of the player's folder, here under XDG_DATA_HOME, and in a
#    dialog (a fake one: the machine's own would wait for a click).
cp -a "$prefix" "$work/broken"
rm "$work/broken/share/games/tarmigo/Images/Bloc3.jpg"
fake_dialogs "$work/dialogs" "$work/dialog.log" zenity kdialog xmessage
start_installed XDG_DATA_HOME="$work/data" PATH="$work/dialogs:$PATH" "$work/broken/bin/tarmigo"
wait_for_exit
[ "$exit_status" -eq 1 ] || fail "the failing start ended with status $exit_status"
error_file="$work/data/tarmigo/ERROR.txt"
[ -f "$error_file" ] || fail "the failing start wrote no ERROR.txt into the player's folder"
[ "$(cat "$error_file")" = "Images/Bloc3.jpg" ] || fail "ERROR.txt says \"$(cat "$error_file")\""
grep -qxF -- "--text=TARMIGO n'a pas pu démarrer. Ce message est aussi dans $error_file :" "$work/dialog.log" &&
  grep -qxF Images/Bloc3.jpg "$work/dialog.log" || fail "the failure was not shown in a dialog: $(cat "$work/dialog.log")"

# 3. make uninstall takes away every file make install wrote and the game's
#    own folders; the player's folder stays.
installed_files=$(cd "$prefix" && find . ! -type d | sort)
make -s -C "$source_folder" uninstall BUILD="$build" PREFIX="$prefix" >/dev/null || fail "make uninstall failed"
left=$(cd "$prefix" && find . ! -type d -o -type d -name 'tarmigo*' | grep -v '^\./share/tarmigo' | sort)
[ -z "$left" ] || fail "make uninstall left: $left"
[ -n "$installed_files" ] || fail "make install wrote nothing"
[ -L "$player_folder/Images" ] || fail "make uninstall took the player's folder"

echo "install test passed"
