#!/usr/bin/env bash
# Installs the Debian packages this project needs, only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qtbase5-dev qt5-image-formats-plugins qtmultimedia5-dev libqt5multimedia5-plugins libqt5svg5-dev qttools5-dev qttools5-dev-tools
  libopencv-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-x
  libbenchmark-dev ffmpeg xvfb xauth python3
  # glyphs for the Japanese, Korean and Chinese translations
  fonts-noto-cjk
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
