#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
mg_install "${MG_PACKAGES[@]}"
mg_build "$MG_ROOT/build"
exec "$MG_ROOT/build/game/mossgrave"
