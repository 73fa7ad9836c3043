#!/usr/bin/env bash
# Installs the Debian 12 packages a build needs:
#   scripts/install-deps.sh game    what building and running the game needs (./play)
#   scripts/install-deps.sh tests   that, and what the tests, benchmarks and fuzzers add (./run-tests)
# Does nothing when everything is already present; uses apt-get as root, sudo otherwise.
set -euo pipefail

game_packages=(
  g++ cmake ninja-build pkg-config
  # GCC runs the link-time optimisation's parallel jobs through make; without it, on one core.
  make
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev
  # Debian's libzip CMake package fails to configure when the zip tools are missing.
  libzip-dev zipcmp zipmerge ziptool
  # The generators draw the pictures with cairo and write the sounds with libsndfile.
  libcairo2-dev libsndfile1-dev
  # msgfmt checks and compiles the story's translations (po/*.po) at build time.
  gettext
  # The faces the game's text is drawn in, and those the generators paint the pictures' words with:
  # another face would give other pictures.
  fonts-ipafont-gothic fonts-rocknroll fonts-dejavu-core
)

test_packages=(
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick sox xz-utils
  desktop-file-utils appstream
  # The package test builds, checks and installs the Debian package and reads its manual page.
  debhelper dpkg-dev fakeroot lintian man-db groff-base
)

case "${1:-}" in
  game) packages=("${game_packages[@]}") ;;
  tests) packages=("${game_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 game|tests" >&2
    exit 2
    ;;
esac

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
