#!/usr/bin/env bash
# Installs the Debian packages that are missing.
#
#   scripts/setup.sh           what building the game, installing it and playing it need (also on a
#                              virtual display when there is none)
#   scripts/setup.sh --tests   that and what the tests, benchmarks and fuzz targets need
set -euo pipefail

game=(
  # building
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland
  # the Results window's progress chart; Qt Charts' CMake package needs Qt OpenGL's, which its
  # Debian package does not pull in
  qt6-charts-dev libqt6opengl6-dev
  # the translations: lupdate and lrelease, their CMake package, and Qt's own texts in other languages
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libjpeg62-turbo-dev libgif-dev libpng-dev libwebp-dev libheif-dev liblcms2-dev libexif-dev libcups2-dev
  # the record of games played
  libsqlite3-dev
  # MD5, which names the thumbnails the desktop shares (the photo album)
  libmd-dev
  # fonts with an Arial-compatible face for the number font
  fonts-liberation2 fontconfig
  # a virtual display with a window manager, for playing without a display, and its screenshot
  xvfb xauth x11-utils openbox xdotool imagemagick
  # building the Debian package with its library dependencies (cpack)
  dpkg-dev file
)

tests=(
  # the fuzz targets
  clang libclang-rt-14-dev
  # the other PNG library, which the picture-file benchmark measures ours against
  libspng-dev
  libgtest-dev googletest libbenchmark-dev
  # a system tray, the clipboard and the accessibility bus in the end-to-end tests
  trayer xclip dbus dbus-x11 at-spi2-core python3 python3-pyatspi python3-gi
  # the screen reader that plays a game by ear in the end-to-end tests (its speech is read from its
  # debug file: no sound, no speech service)
  orca
  # a private print service with a PDF printer for the printing tests (scripts/print-service.sh),
  # and pdftoppm to look at the pages
  cups-daemon cups-client cups-server-common poppler-utils
  # pictures in the newer formats made by their reference tools
  libheif-examples libavif-bin
  # a headless Wayland compositor
  weston
  # checking the desktop entry, the AppStream metadata and the Debian package
  desktop-file-utils appstream lintian
)

packages=("${game[@]}")
case "${1:-}" in
  "") ;;
  --tests) packages+=("${tests[@]}") ;;
  *) echo "usage: scripts/setup.sh [--tests]" >&2; exit 2 ;;
esac

# One question to dpkg for all of them: the packages it knows as installed.
installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null |
            sed -n 's/^installed //p' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx -- "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Missing packages and no sudo to install them: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
# sudo does not pass the environment on: the setting goes on the command line.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
