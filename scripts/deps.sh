#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, when missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config lld
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libglew-dev libgl1-mesa-dev libgl1-mesa-dri libopenal-dev
  libturbojpeg0-dev libstb-dev libvorbis-dev libogg-dev
  libcurl4-openssl-dev libzzip-dev libsimpleini-dev liblodepng-dev zlib1g-dev
  libfreetype-dev fonts-open-sans libcairo2-dev
  fonts-materialdesignicons-webfont fonts-font-awesome
  zip unzip python3 xvfb xauth time
  sox vorbis-tools
  imagemagick libjpeg-turbo-progs
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
