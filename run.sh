#!/bin/sh
# Installs what is missing, builds QUOVIX and starts it.
set -eu
cd "$(dirname "$0")"
scripts/install-deps
cmake --preset release >/dev/null
cmake --build --preset release --target quovix
exec ./build/release/app/quovix "$@"
