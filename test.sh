#!/bin/sh
# Installs what is missing, builds everything and runs every test.
set -eu
cd "$(dirname "$0")"
scripts/install-deps
JOBS="${JOBS:-$(nproc)}"
export CCACHE_BASEDIR="$PWD"
cmake --preset ci
cmake --build --preset ci -j "$JOBS"
ctest --preset ci -j "$JOBS"
