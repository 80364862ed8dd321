#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, and any packages given as
# arguments; skips what is present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libxcb1-dev qt6-translations-l10n
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wine fonts-dejavu-core
  xvfb xauth xdotool wmctrl openbox x11-utils
  librsvg2-bin dpkg-dev fakeroot file desktop-file-utils appstream man-db lintian
  poppler-utils libboost-dev
  libqt6sql6-sqlite libqt6sql6-psql postgresql
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
