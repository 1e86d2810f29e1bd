#!/usr/bin/env bash
# Sets up what is missing, builds the game and runs every test.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
mg_install "${MG_PACKAGES[@]}"
mg_build "$MG_ROOT/build"
cd "$MG_ROOT/build"
ctest --output-on-failure -j"$(nproc)"
