#!/bin/sh
# The source package as a Debian packager takes it: unpacked with
# dpkg-source into a folder of another name and depth, later, and built
# there by plain dpkg-buildpackage -us -uc in another time zone and with
# another umask. What it makes must be byte for byte what make package
# made: the .debs and the source package. Only the .buildinfo and the
# .changes differ, as they record the build's own date and environment.
# Usage: reproducible_build_test.sh PACKAGE_FOLDER SOURCE_FOLDER
set -eu
. "$2/tests/packaging/package_test_setup.sh"

# dpkg-buildflags maps the build folder away only when its path has no
# blank or other unsafe character, so this one has none.
elsewhere="$work/second-folder/deeper"
mkdir -p "$elsewhere"
dpkg-source --no-check -x "$package_dir"/*.dsc "$elsewhere/unpacked-source" >"$work/unpack.log" 2>&1 || {
  cat "$work/unpack.log" >&2
  fail "the source package does not unpack"
}
(
  cd "$elsewhere/unpacked-source"
  umask 002
  TZ=Pacific/Kiritimati DEB_BUILD_OPTIONS="nocheck parallel=2" DEB_BUILD_PROFILES=nocheck \
    dpkg-buildpackage -us -uc >"$work/second.log" 2>&1
) || {
  cat "$work/second.log" >&2
  fail "dpkg-buildpackage failed on the unpacked source package"
}

compared=0
for first in "$package_dir"/*.deb "$package_dir"/*.dsc "$package_dir"/*.tar.*; do
  name=$(basename "$first")
  second="$elsewhere/$name"
  [ -f "$second" ] || fail "the second build made no $name"
  if ! cmp -s "$first" "$second"; then
    case $name in
      *.deb)
        dpkg-deb --ctrl-tarfile "$first" | tar -xO ./md5sums >"$work/first.md5sums"
        dpkg-deb --ctrl-tarfile "$second" | tar -xO ./md5sums >"$work/second.md5sums"
        diff "$work/first.md5sums" "$work/second.md5sums" >&2 || true
        ;;
    esac
    fail "$name differs between the two builds"
  fi
  compared=$((compared + 1))
done
[ "$compared" -ge 5 ] || fail "only $compared files to compare in $package_dir"
echo "reproducible build test passed: $compared files identical"
