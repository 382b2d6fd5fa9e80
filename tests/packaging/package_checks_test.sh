#!/bin/sh
# The .deb as Debian and software centres judge it: lintian with no error
# and no warning, a valid desktop entry and AppStream file, the font
# linked to the package it depends on, and one version everywhere.
# Usage: package_checks_test.sh PACKAGE_FOLDER SOURCE_FOLDER
set -eu
. "$2/tests/packaging/package_test_setup.sh"

lintian --fail-on error,warning "$package" >"$work/lintian" 2>&1 || {
  cat "$work/lintian" >&2
  fail "lintian finds errors or warnings"
}
! grep -E '^[EW]: ' "$work/lintian" || fail "lintian finds errors or warnings"

root="$work/root"
dpkg -x "$package" "$root"

desktop-file-validate "$root/usr/share/applications/org.tarmigo.tarmigo.desktop" || fail "the desktop entry is not valid"

metainfo="$root/usr/share/metainfo/org.tarmigo.tarmigo.metainfo.xml"
appstreamcli validate --no-net --pedantic --strict "$metainfo" >"$work/appstream" 2>&1 || {
  cat "$work/appstream" >&2
  fail "appstreamcli rejects the metainfo file"
}
! grep -E '^[EWIP]: ' "$work/appstream" || fail "appstreamcli has remarks on the metainfo file"

# What the metainfo file names is in the package and in the README.
grep -q '<launchable type="desktop-id">org.tarmigo.tarmigo.desktop</launchable>' "$metainfo" ||
  fail "the metainfo file does not launch org.tarmigo.tarmigo.desktop"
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

# One version in the package, its changelog and its metainfo.
version=$(dpkg-deb -f "$package" Version)
changelog_version=$(dpkg-parsechangelog -l "$root/usr/share/doc/tarmigo/changelog.gz" -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog is at $changelog_version, the package at $version"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo file has no release $version"

echo "package checks passed"
