#!/usr/bin/env bash
# Installs what building and running the game needs, on Debian, when it is missing.
# Sourced by run.sh and test.sh.
set -euo pipefail

MG_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  libgtest-dev
  timgm6mb-soundfont fonts-liberation fonts-comic-neue
)

mg_missing_packages() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

mg_install() {
  local missing
  missing=$(mg_missing_packages "$@")
  [ -z "$missing" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "These Debian packages are missing: $missing" >&2
      echo "Install them as root with:  apt-get update && apt-get install -y $missing" >&2
      exit 1
    fi
  fi
  echo "Installing: $missing"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

mg_build() {
  local dir=$1
  shift
  cmake -S "$MG_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

MG_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
