#!/usr/bin/env bash
# cmake --install puts the program, its desktop entry and its icon in the usual places under a
# temporary DESTDIR, and what it installed works: the entry validates and names the installed icon
# and program, and the installed program answers --version.
# Usage: install_test.sh CMAKE BUILD_DIR DESKTOP_FILE_VALIDATE VERSION
set -euo pipefail
cmake=$1
build=$2
validate=$3
version=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >/dev/null

for file in usr/bin/jigsaw usr/share/applications/jigsaw.desktop usr/share/icons/hicolor/scalable/apps/jigsaw.svg; do
  [ -f "$root/$file" ] || { echo "not installed: /$file"; find "$root" -type f; exit 1; }
done
[ -x "$root/usr/bin/jigsaw" ] || { echo "the program is not executable"; exit 1; }
# Nothing else: no test programs, libraries or headers.
count=$(find "$root" -type f | wc -l)
[ "$count" -eq 3 ] || { echo "installed $count files:"; find "$root" -type f; exit 1; }

"$validate" "$root/usr/share/applications/jigsaw.desktop"
grep -q '^<svg\|<svg ' "$root/usr/share/icons/hicolor/scalable/apps/jigsaw.svg" || { echo "the icon is no SVG"; exit 1; }
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/jigsaw" --version)
[ "$out" = "jigsaw $version" ] || { echo "the installed program printed: $out"; exit 1; }
echo "installed: $(cd "$root" && find . -type f | sort | tr '\n' ' ')"
