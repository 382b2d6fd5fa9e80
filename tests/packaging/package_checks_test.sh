#!/bin/sh
# The packages as Debian and software centres judge them: lintian, pedantic,
# on the whole upload (source, game, debug symbols) with nothing above
# info, a source package that unpacks, the game's debug symbols in their
# own package, a valid desktop entry named after the AppStream id and a
# valid AppStream file, the font linked to the package it depends on, and
# one version everywhere.
# Usage: package_checks_test.sh PACKAGE_FOLDER SOURCE_FOLDER
set -eu
. "$2/tests/packaging/package_test_setup.sh"

lintian --pedantic --display-info --fail-on error,warning "$package_dir"/*.changes >"$work/lintian" 2>&1 || {
  cat "$work/lintian" >&2
  fail "lintian finds errors or warnings"
}
! grep -E '^[EW]: ' "$work/lintian" || fail "lintian finds errors or warnings"
cat "$work/lintian"

dpkg-source --no-check -x "$package_dir"/*.dsc "$work/source" >/dev/null || fail "the source package does not unpack"
[ -x "$work/source/debian/rules" ] && [ -f "$work/source/CMakeLists.txt" ] ||
  fail "the source package lacks debian/rules or the game's build"

root="$work/root"
dpkg -x "$package" "$root"

# The debug symbols of the game, by its build ID, in the -dbgsym package.
build_id=$(readelf -n "$root/usr/libexec/tarmigo/tarmigo" | sed -n 's/.*Build ID: *//p')
[ -n "$build_id" ] || fail "the game has no build ID"
set -- "$package_dir"/tarmigo-dbgsym_*.deb
[ -f "$1" ] || fail "no tarmigo-dbgsym package"
dpkg-deb -c "$1" >"$work/dbgsym-files"
grep -q "/usr/lib/debug/.build-id/${build_id%"${build_id#??}"}/${build_id#??}.debug\$" "$work/dbgsym-files" ||
  fail "tarmigo-dbgsym has no debug symbols for the game's build ID $build_id"

desktop-file-validate "$root/usr/share/applications/org.tarmigo.tarmigo.desktop" || fail "the desktop entry is not valid"
for icon in 48x48/apps/tarmigo.png 64x64/apps/tarmigo.png 256x256/apps/tarmigo.png scalable/apps/tarmigo.svg; do
  [ -s "$root/usr/share/icons/hicolor/$icon" ] || fail "the package has no icon $icon"
done
# /usr/games is on every session's PATH: the entry names the launcher, and
# the window's class.
grep -qx 'Exec=tarmigo' "$root/usr/share/applications/org.tarmigo.tarmigo.desktop" || fail "the package's menu entry does not start tarmigo"
grep -qx 'StartupWMClass=Tarmigo' "$root/usr/share/applications/org.tarmigo.tarmigo.desktop" ||
  fail "the package's menu entry does not name the window's class"
# The launcher shows failures in a dialog program: the package recommends one.
[ "$(dpkg-deb -f "$package" Recommends)" = "zenity | kdialog | x11-utils" ] ||
  fail "the package recommends \"$(dpkg-deb -f "$package" Recommends)\", not a dialog program"

metainfo="$root/usr/share/metainfo/org.tarmigo.tarmigo.metainfo.xml"
appstreamcli validate --no-net --pedantic --strict "$metainfo" >"$work/appstream" 2>&1 || {
  cat "$work/appstream" >&2
  fail "appstreamcli rejects the metainfo file"
}
! grep -E '^[EWIP]: ' "$work/appstream" || fail "appstreamcli has remarks on the metainfo file"

# What the metainfo file names is in the package and in the README.
grep -q '<launchable type="desktop-id">org.tarmigo.tarmigo.desktop</launchable>' "$metainfo" ||
  fail "the metainfo file does not launch org.tarmigo.tarmigo.desktop"
bug_tracker=$(sed -n 's|.*<url type="bugtracker">\(.*\)</url>.*|\1|p' "$metainfo")
[ -n "$bug_tracker" ] && grep -qxF "Bug-Database: $bug_tracker" "$source_folder/debian/upstream/metadata" ||
  fail "the metainfo file's bug tracker \"$bug_tracker\" is not debian/upstream/metadata's"
grep -q '<binary>tarmigo</binary>' "$metainfo" && [ -x "$root/usr/games/tarmigo" ] ||
  fail "the metainfo file and the package disagree on the program"
readme_screenshots=$(grep -o '(docs/[^)]*\.png)' "$source_folder/README.md" | tr -d '()' | sort)
metainfo_screenshots=$(sed -n 's|.*<image>https://tarmigo.org/\(docs/[^<]*\)</image>.*|\1|p' "$metainfo" | sort)
[ -n "$readme_screenshots" ] && [ "$metainfo_screenshots" = "$readme_screenshots" ] ||
  fail "the metainfo file shows \"$metainfo_screenshots\", the README \"$readme_screenshots\""

# The font is a link into fonts-liberation2, not a copy.
provide_linked_font "$root"
system_font=${font_in_root#"$root"}
[ "$(dpkg-query -S "$system_font" | cut -d: -f1)" = fonts-liberation2 ] ||
  fail "the font link $system_font is not a file of fonts-liberation2"
dpkg-deb -f "$package" Depends | grep -qE '(^|, )fonts-liberation2(,|$)' ||
  fail "the package does not depend on fonts-liberation2"
# The sound's mixer, which the game loads itself: no library it links names it.
dpkg-deb -f "$package" Depends | grep -qE '(^|, )libsdl-mixer1.2(,|$)' ||
  fail "the package does not depend on libsdl-mixer1.2"

# One version: the package's is the Debian changelog's; its upstream part,
# before the Debian revision, is the upstream changelog's, the metainfo
# file's latest release and the build's.
version=$(dpkg-deb -f "$package" Version)
doc="$root/usr/share/doc/tarmigo"
debian_version=$(dpkg-parsechangelog -l "$doc/changelog.Debian.gz" -S Version)
[ "$debian_version" = "$version" ] || fail "the Debian changelog is at $debian_version, the package at $version"
upstream_version=${version%-*}
[ "$upstream_version" != "$version" ] || fail "the version $version has no Debian revision"
changelog_version=$(dpkg-parsechangelog -l "$doc/changelog.gz" -S Version)
[ "$changelog_version" = "$upstream_version" ] ||
  fail "the upstream changelog is at $changelog_version, the package at $upstream_version"
grep -q "<release version=\"$upstream_version\"" "$metainfo" || fail "the metainfo file has no release $upstream_version"
grep -q "^project(tarmigo VERSION $upstream_version " "$source_folder/CMakeLists.txt" ||
  fail "CMakeLists.txt does not build version $upstream_version"

echo "package checks passed"
