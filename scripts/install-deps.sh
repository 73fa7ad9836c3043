#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its tools and its tests need.
# Does nothing when everything is already present; uses apt-get as root, sudo otherwise.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libzip-dev zipcmp zipmerge ziptool
  # The game opens these two itself when it needs them, so the linker does not record them.
  libzip4 libsdl2-mixer-2.0-0
  libsndfile1-dev libcairo2-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # msgfmt checks and compiles the story's translations (po/*.po) at build time.
  gettext
  fonts-ipafont-gothic fonts-rocknroll
  xvfb xauth x11-utils xdotool imagemagick sox
  xz-utils
  desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "Installing: ${missing[*]}" >&2
if [[ $(id -u) -eq 0 ]]; then
  run=()
else
  run=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
