#!/bin/sh
# The game's includes go one way: app/ is the shell on top and no folder
# below it includes it, and no two modules (a .cpp with its .h) or folders
# include each other, even through others. The tools are programs of their
# own on top of the shell (the replay runs its frames), and the tests and
# benchmarks may include anything. Usage: include_directions_test.sh SOURCE_FOLDER
set -eu
cd "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The game's folders are those with a CMakeLists.txt of their own (build
# folders have none), but the tests' and benchmarks'.
for folder in */; do
  folder=${folder%/}
  case $folder in tests | bench) continue ;; esac
  [ -f "$folder/CMakeLists.txt" ] && find "$folder" -name '*.cpp' -o -name '*.h'
done | sort >"$work/files"
[ -s "$work/files" ] || fail "no source file found below $(pwd)"

# One line "module included-module" for each include of a header of the tree.
while read -r file; do
  sed -n 's/^#include "\(.*\)".*/\1/p' "$file" | while read -r header; do
    if [ -f "$header" ]; then echo "${file%.*} ${header%.*}"; fi
  done
done <"$work/files" | awk '$1 != $2' | sort -u >"$work/module_edges"
[ -s "$work/module_edges" ] || fail "no include between the game's files was read"

sed 's|/[^ ]*||g' "$work/module_edges" | awk '$1 != $2' | sort -u >"$work/folder_edges"
echo "folders including one another:"
sed 's/ / -> /; s/^/  /' "$work/folder_edges"

if grep -v '^tools ' "$work/folder_edges" | grep ' app$' >"$work/into_app"; then
  fail "only app/ and the tools may include app/, but $(sed 's/ .*//' "$work/into_app" | tr '\n' ' ')do"
fi
tsort "$work/folder_edges" >/dev/null || fail "the folders above include each other in a circle"
tsort "$work/module_edges" >/dev/null || fail "modules include each other in a circle (tsort names it above)"
echo "PASS: includes go one way"
