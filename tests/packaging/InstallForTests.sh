#!/usr/bin/env bash
# Installs the build into a scratch prefix for the tests that look at an
# installation: InstallForTests.sh BUILD_DIR PREFIX (emptied first).
set -euo pipefail
build=$1 prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
