#!/bin/sh
# The package's own tests, debian/tests, which Debian's CI runs on the
# installed package: each test that debian/tests/control names runs here as
# autopkgtest would run it, with a temporary folder of its own, on the
# package unpacked into a throw-away root.
# Usage: autopkgtest_test.sh PACKAGE_FOLDER SOURCE_FOLDER
set -eu
. "$2/tests/packaging/package_test_setup.sh"

root="$work/root"
dpkg -x "$package" "$root"
provide_linked_font "$root"

tests=$(sed -n 's/^Tests: *//p' "$source_folder/debian/tests/control")
[ -n "$tests" ] || fail "debian/tests/control names no test"
for name in $tests; do
  [ -x "$source_folder/debian/tests/$name" ] || fail "debian/tests/$name is not an executable file"
  mkdir "$work/$name"
  TARMIGO_ROOT="$root" AUTOPKGTEST_TMP="$work/$name" "$source_folder/debian/tests/$name" ||
    fail "debian/tests/$name failed"
done
echo "autopkgtest: $(echo $tests) passed"
