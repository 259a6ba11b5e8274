#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
set -euo pipefail

packages=(
  # building
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev qt6-qpa-plugins libjpeg62-turbo-dev libgif-dev libpng-dev libwebp-dev
  # the other PNG library, which the picture-file benchmark measures ours against
  libspng-dev
  libgtest-dev googletest libbenchmark-dev
  # fonts with an Arial-compatible face for the number font
  fonts-liberation2 fontconfig
  # a virtual desktop for running without a display and for the end-to-end tests
  xvfb xauth x11-utils openbox trayer xdotool imagemagick
  # putting pictures on the clipboard and reading them back in the end-to-end tests
  xclip
  dbus dbus-x11 at-spi2-core python3 python3-pyatspi
  # a private print service with a PDF printer for the printing tests (scripts/print-service.sh),
  # and pdftoppm to look at the pages
  cups-daemon cups-client cups-server-common poppler-utils
  # checking the desktop entry, and building the Debian package with its library dependencies
  desktop-file-utils dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Missing packages and no sudo to install them: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
