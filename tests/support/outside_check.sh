#!/bin/sh
# What of ours stands outside the tests' work folders: in the user's real
# home (from the password database, as every test's HOME is its own) and in
# its default XDG folders, any file or folder named like the game's or its
# error file; and every entry of the root folder.
#   outside_check.sh record FILE    before the tests
#   outside_check.sh compare FILE   after them: fails naming what appeared
set -eu
mode=$1
record=$2

real_home=$(getent passwd "$(id -u)" | cut -d: -f6)
outside() {
  if [ -n "$real_home" ] && [ -d "$real_home" ]; then
    for folder in "$real_home" "$real_home/.local/share" "$real_home/.config" "$real_home/.cache" \
                  "$real_home/.local/state"; do
      [ -d "$folder" ] || continue
      find "$folder" -maxdepth 2 \( -iname '*tarmigo*' -o -name 'ERROR.txt' -o -name '.ERROR.txt.*' \) \
        -print 2>/dev/null || true
    done
  fi
  find / -mindepth 1 -maxdepth 1 -print 2>/dev/null || true
}

case $mode in
  record)
    outside | LC_ALL=C sort > "$record"
    echo "outside the tests' work folders: $(wc -l < "$record") entries recorded"
    ;;
  compare)
    [ -f "$record" ] || { echo "FAIL: no record $record from before the tests" >&2; exit 1; }
    appeared=$(outside | LC_ALL=C sort | LC_ALL=C comm -13 "$record" -)
    if [ -n "$appeared" ]; then
      echo "FAIL: appeared outside the tests' work folders during the tests:" >&2
      printf '%s\n' "$appeared" >&2
      exit 1
    fi
    echo "nothing of ours appeared outside the tests' work folders"
    ;;
  *)
    echo "usage: outside_check.sh record|compare FILE" >&2
    exit 2
    ;;
esac
