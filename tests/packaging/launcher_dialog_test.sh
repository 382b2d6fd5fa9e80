#!/bin/sh
# The launcher of the .deb shows a failure's ERROR.txt in the first dialog
# program the desktop has (zenity, kdialog, xmessage), after a sentence that
# says the game could not start and where ERROR.txt is, in UTF-8 (Latin-1
# for xmessage, whose font is Latin-1), and still ends with status 1;
# without one the message is only on standard error. Without a display the
# dialog cannot show either, and the status stays 1. The launcher's own
# failures (no folder to play in, a player's folder that cannot be made or
# cleaned) go to the same dialog; under a UTF-8 locale each piece of such a
# line is converted once. A bare path in ERROR.txt gets a sentence in the
# dialog; on a full disk, where ERROR.txt cannot be written, the dialog says so.
# Fake dialog programs that record their arguments stand first on PATH,
# beside only the tools the launcher needs, so the machine's own are hidden.
# Usage (with a display): launcher_dialog_test.sh PACKAGE_FOLDER SOURCE_FOLDER
set -eu
. "$2/tests/packaging/package_test_setup.sh"
. "$source_folder/tests/packaging/fake_dialogs.sh"
# Standard error as the bytes the game and the launcher write.
LC_ALL=C
export LC_ALL

root="$work/root"
dpkg -x "$package" "$root"
provide_linked_font "$root"
launcher="$root/usr/games/tarmigo"

tools="$work/tools"
mkdir -p "$tools"
for tool in readlink dirname basename mkdir ln rm iconv cat locale setpriv stat; do
  ln -s "$(command -v "$tool")" "$tools/$tool"
done

dialog_log="$work/dialog.log"
# Makes a folder of the fake dialogs named, as dialogs_folder.
dialogs_available() {
  dialogs_folder="$work/fakes-$(printf '%s' "$*" | tr ' ' '-')"
  fake_dialogs "$dialogs_folder" "$dialog_log" "$@"
  rm -f "$dialog_log"
}

home="$work/home"
error_file="$home/.local/share/tarmigo/ERROR.txt"
# Runs the launcher with the last fake dialogs and the tools as its PATH,
# and with any further VARIABLE=value given.
launch() {
  env HOME="$home" XDG_DATA_HOME= PATH="$dialogs_folder:$tools" "$@" "$launcher" </dev/null
}

# 1. A good start ended with F2 shows no dialog.
dialogs_available zenity kdialog xmessage
launch &
game_pid=$!
wait_for_window
tap F2
wait_for_exit
[ "$exit_status" -eq 0 ] || fail "F2 ended the game with status $exit_status"
[ ! -e "$dialog_log" ] || fail "a good start showed a dialog: $(cat "$dialog_log")"

# 2. A picture the game rejects: the message is Latin-1 ("compressée").
printf '\001' | dd of="$root/usr/share/games/tarmigo/Images/9Seyia.bmp" bs=1 seek=30 conv=notrunc 2>/dev/null

# available dialogs | the one shown
while read -r expected available; do
  # shellcheck disable=SC2086
  dialogs_available $available
  launcher_status=0
  launch 2>"$work/stderr" || launcher_status=$?
  [ "$launcher_status" -eq 1 ] || fail "with \"$available\": the launcher ended with status $launcher_status"
  [ -f "$error_file" ] || fail "with \"$available\": no ERROR.txt"
  message=$(iconv -f ISO-8859-1 -t UTF-8 "$error_file")
  case $message in
    *"compressée"*) ;;
    *) fail "ERROR.txt says \"$message\", not that the picture is compressed" ;;
  esac
  [ "$(LC_ALL=C grep -cxF "$(cat "$error_file")" "$work/stderr")" -eq 1 ] ||
    fail "with \"$available\": the message is not on standard error once: $(cat "$work/stderr")"
  if [ "$expected" = none ]; then
    [ ! -e "$dialog_log" ] || fail "a dialog was shown without any dialog program"
    continue
  fi
  [ -f "$dialog_log" ] || fail "with \"$available\": no dialog was shown"
  [ "$(head -n 1 "$dialog_log")" = "$expected" ] ||
    fail "with \"$available\": $(head -n 1 "$dialog_log") was used, not $expected"
  if [ "$expected" = xmessage ]; then
    LC_ALL=C grep -q "$(printf 'd\351marrer')" "$dialog_log" || fail "xmessage was not given Latin-1: $(cat "$dialog_log")"
    shown=$(iconv -f ISO-8859-1 -t UTF-8 "$dialog_log")
  else
    shown=$(cat "$dialog_log")
  fi
  printf '%s\n' "$shown" | sed 's/^--text=//' >"$work/shown"
  grep -qxF "TARMIGO n'a pas pu démarrer. Ce message est aussi dans $error_file :" "$work/shown" &&
    [ "$(tail -n 1 "$work/shown")" = "$message" ] ||
    fail "with \"$available\": the dialog did not get the sentence and the message as one argument: $shown"
done <<EOF
zenity zenity kdialog xmessage
kdialog kdialog xmessage
xmessage xmessage
none
EOF

# 3. No window system to reach: the game names the display in ERROR.txt, and
# the dialog, which cannot show either, failing does not change the status.
dialogs_available zenity
launcher_status=0
launch DISPLAY=:unreachable 2>/dev/null || launcher_status=$?
[ "$launcher_status" -eq 1 ] || fail "without a display the launcher ended with status $launcher_status"
case $(iconv -f ISO-8859-1 -t UTF-8 "$error_file") in
  "Affichage :unreachable inaccessible : "*) ;;
  *) fail "without a display ERROR.txt says \"$(cat "$error_file")\"" ;;
esac
grep -q "^Affichage :unreachable" "$dialog_log" || fail "without a display the dialog was not tried: $(cat "$dialog_log" 2>&1)"

# 4. The launcher's own failures: no folder to play in, a player's folder
#    that cannot be made, an old ERROR.txt that cannot be cleaned away.
# launcher_fails TEXT VARIABLE-SETTINGS...: the dialog and standard error say
# "TARMIGO n'a pas pu démarrer : TEXT...", and the status is 1.
launcher_fails() {
  expected=$1
  shift
  dialogs_available zenity
  launcher_status=0
  env "$@" PATH="$dialogs_folder:$tools" "$launcher" </dev/null 2>"$work/stderr" || launcher_status=$?
  [ "$launcher_status" -eq 1 ] || fail "\"$expected\": the launcher ended with status $launcher_status"
  case $(cat "$dialog_log" 2>/dev/null) in
    *"--text=TARMIGO n'a pas pu démarrer : $expected"*) ;;
    *) fail "\"$expected\": the dialog said $(cat "$dialog_log" 2>&1)" ;;
  esac
  case $(iconv -f ISO-8859-1 -t UTF-8 "$work/stderr") in
    *"tarmigo : $expected"*) ;;
    *) fail "\"$expected\": standard error said $(cat "$work/stderr")" ;;
  esac
}
printf 'x' >"$work/a-file"
mkdir -p "$work/stuck/tarmigo/ERROR.txt/inside"
launcher_fails "ni HOME ni XDG_DATA_HOME ne désignent de dossier où jouer" -u HOME -u XDG_DATA_HOME
launcher_fails "le dossier du joueur $work/a-file/data/tarmigo ne peut pas être créé (" \
    HOME="$home" XDG_DATA_HOME="$work/a-file/data"
launcher_fails "l'ancien $work/stuck/tarmigo/ERROR.txt ne peut pas être effacé (" HOME="$home" XDG_DATA_HOME="$work/stuck"

# 5. Under a UTF-8 locale, a system error quoted by the launcher: mkdir's
#    words and the path are UTF-8 already, the launcher's own are Latin-1;
#    each is converted once, for standard error, zenity and xmessage alike.
locales="$work/locales"
mkdir -p "$locales"
localedef -i fr_FR -f UTF-8 "$locales/fr_FR.UTF-8" 2>/dev/null || [ -d "$locales/fr_FR.UTF-8" ] ||
  fail "localedef cannot make fr_FR.UTF-8 (the locales package)"
mkdir -p "$work/données"
printf 'x' >"$work/données/un-fichier"
for dialog in zenity xmessage; do
  dialogs_available $dialog
  launcher_status=0
  env HOME="$home" XDG_DATA_HOME="$work/données/un-fichier" LOCPATH="$locales" LC_ALL=fr_FR.UTF-8 \
      PATH="$dialogs_folder:$tools" "$launcher" </dev/null 2>"$work/stderr" || launcher_status=$?
  [ "$launcher_status" -eq 1 ] || fail "UTF-8 with $dialog: the launcher ended with status $launcher_status"
  # mkdir's own words, in UTF-8 (the guillemets with no-break spaces).
  reason=$(LOCPATH="$locales" LC_ALL=fr_FR.UTF-8 mkdir -p "$work/données/un-fichier/tarmigo" 2>&1) &&
    fail "mkdir made a folder in a file"
  case $reason in
    *"impossible de créer le répertoire"*"données"*) ;;
    *) fail "mkdir does not speak French in UTF-8 here: $reason" ;;
  esac
  expected="le dossier du joueur $work/données/un-fichier/tarmigo ne peut pas être créé ($reason)"
  [ "$(cat "$work/stderr")" = "tarmigo : $expected" ] ||
    fail "UTF-8: standard error says $(cat "$work/stderr")"
  if [ $dialog = xmessage ]; then shown=$(iconv -f ISO-8859-1 -t UTF-8 "$dialog_log"); else shown=$(cat "$dialog_log"); fi
  case $shown in
    *"TARMIGO n'a pas pu démarrer : $expected"*) ;;
    *) fail "UTF-8 with $dialog: the dialog said $(cat "$dialog_log")" ;;
  esac
done

# 6. A data file missing: ERROR.txt holds its bare path, and the dialog alone
#    says what the path means.
rm "$root/usr/share/games/tarmigo/Images/Bloc3.jpg"
dialogs_available zenity
launcher_status=0
launch 2>/dev/null || launcher_status=$?
[ "$launcher_status" -eq 1 ] || fail "a missing picture: the launcher ended with status $launcher_status"
[ "$(cat "$error_file")" = Images/Bloc3.jpg ] || fail "a missing picture: ERROR.txt says $(cat "$error_file")"
[ "$(tail -n 3 "$dialog_log")" = "Images/Bloc3.jpg

Ce fichier du jeu manque ou ne peut pas être lu." ] ||
  fail "a missing picture: the dialog does not say what the path means: $(cat "$dialog_log")"

# 7. The player's folder on a full disk (a 64 KiB tmpfs in a mount namespace
#    of the test's own): the game cannot write ERROR.txt, and the dialog
#    says so with the launcher's own line.
if unshare -rm true 2>/dev/null; then
  dialogs_available zenity
  launcher_status=0
  # shellcheck disable=SC2016 # expanded in the namespace's shell
  full_disk="$work/full-disk"
  mkdir "$full_disk"
  # shellcheck disable=SC2016 # expanded in the namespace's shell
  unshare -rm sh -c '
    mount -t tmpfs -o size=64k tmpfs "$1" || exit 99
    mkdir "$1/data"
    head -c 100000 /dev/zero >"$1/filler" 2>/dev/null || true
    env HOME="$2" XDG_DATA_HOME="$1/data" PATH="$3" "$4" </dev/null 2>"$5"' full-disk \
    "$full_disk" "$home" "$dialogs_folder:$tools" "$launcher" "$work/stderr" || launcher_status=$?
  [ "$launcher_status" -eq 1 ] || fail "a full disk: the launcher ended with status $launcher_status"
  iconv -f ISO-8859-1 -t UTF-8 "$work/stderr" >"$work/stderr.utf-8"
  grep -qxF "Images/Bloc3.jpg" "$work/stderr.utf-8" ||
    fail "a full disk: the game's message is not on standard error: $(cat "$work/stderr.utf-8")"
  line="TARMIGO n'a pas pu démarrer, et son message n'a pas pu être écrit dans $full_disk/data/tarmigo/ERROR.txt : le dossier est plein"
  grep -qxF -- "--text=$line" "$dialog_log" 2>/dev/null || fail "a full disk: the dialog said $(cat "$dialog_log" 2>&1)"
  grep -qxF "tarmigo : $line" "$work/stderr.utf-8" ||
    fail "a full disk: standard error lacks the launcher's line: $(cat "$work/stderr.utf-8")"
else
  echo "the full-disk case is skipped: this system gives no user and mount namespace (unshare -rm)"
fi

echo "launcher dialog test passed"
