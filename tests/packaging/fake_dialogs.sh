# Fake dialog programs for tests of the launcher, which shows failures
# with zenity, kdialog or xmessage: the machine's own would wait for a click.

# Makes FOLDER hold fake dialog programs named DIALOG...: each writes its
# name and its arguments, one a line, to LOG and fails, as a dialog
# without a display would. fake_dialogs FOLDER LOG DIALOG...
fake_dialogs() {
  fakes_folder=$1
  fakes_log=$2
  shift 2
  mkdir -p "$fakes_folder"
  for dialog in "$@"; do
    printf '#!/bin/sh\nprintf "%%s\\n" %s "$@" > "%s"\nexit 3\n' "$dialog" "$fakes_log" >"$fakes_folder/$dialog"
    chmod +x "$fakes_folder/$dialog"
  done
}
