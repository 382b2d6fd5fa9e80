# The start of every test of the packages, sourced with the test's
# arguments PACKAGE_FOLDER SOURCE_FOLDER: skipped without the package tools,
# the program helpers, a work folder that goes at the end with any game
# still running, and $package, the game's one .deb.
package_dir=$1
source_folder=$2

. "$source_folder/tests/packaging/package_tools.sh"
. "$source_folder/tests/program/program_helpers.sh"

work=$(mktemp -d)
trap 'kill -9 "${game_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

set -- "$package_dir"/tarmigo_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "not one tarmigo .deb in $package_dir: $*"
package=$1

# The package links its font to Debian's fonts-liberation2, which a
# throw-away root lacks: gives the root that one file, from this machine.
# Sets font_in_root.
provide_linked_font() {
  font_link="$1/usr/share/games/tarmigo/Images/arial.ttf"
  [ -L "$font_link" ] || fail "the package does not link its font"
  font_in_root=$(realpath -m "$(dirname "$font_link")/$(readlink "$font_link")")
  mkdir -p "$(dirname "$font_in_root")"
  ln -s "${font_in_root#"$1"}" "$font_in_root"
}
