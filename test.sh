#!/bin/sh
# Installs what is missing, builds everything and runs every test: first the
# engine, the core and their tests (the fuzz tests among them) under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the whole suite.
set -eu
cd "$(dirname "$0")"
scripts/install-deps
JOBS="${JOBS:-$(nproc)}"
export CCACHE_BASEDIR="$PWD"
cmake --preset sanitize
cmake --build --preset sanitize -j "$JOBS"
ctest --preset sanitize -j "$JOBS"
cmake --preset ci
cmake --build --preset ci -j "$JOBS"
ctest --preset ci -j "$JOBS"
