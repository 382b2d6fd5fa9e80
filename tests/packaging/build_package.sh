#!/bin/sh
# Builds the .deb as make package does, alone in a fresh folder.
# Usage: build_package.sh BUILD_FOLDER PACKAGE_FOLDER
set -eu
rm -rf "$2"
cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2"
