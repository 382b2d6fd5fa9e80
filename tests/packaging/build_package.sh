#!/bin/sh
# Builds the source package and the binary packages as make package does,
# from a throw-away copy of the source tree, into PACKAGE_FOLDER; without
# their tests, which are this suite's own. The build's output is in
# PACKAGE_FOLDER.log, and shown when it fails.
# Usage: build_package.sh PACKAGE_FOLDER SOURCE_FOLDER
set -eu
. "$2/tests/packaging/package_tools.sh"
DEB_BUILD_OPTIONS="nocheck parallel=2" DEB_BUILD_PROFILES=nocheck "$2/scripts/build-package" "$1" >"$1.log" 2>&1 || {
  cat "$1.log" >&2
  echo "FAIL: the package build failed" >&2
  exit 1
}
ls -l "$1"
