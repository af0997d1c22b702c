#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# As root it runs apt-get itself; otherwise it prints the exact command.
# Usage: scripts/deps.sh [clang]   (clang: also the second compiler CI builds with)
set -eu
packages=(build-essential cmake ninja-build pkg-config libsqlite3-dev nlohmann-json3-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
          fonts-dejavu-core fonts-noto-cjk xvfb xauth)
[ "${1:-}" = clang ] && packages+=(clang)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
cmd="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  $cmd
else
  echo "Missing packages. Run as root:"
  echo "  sudo apt-get update && sudo $cmd"
  exit 1
fi
