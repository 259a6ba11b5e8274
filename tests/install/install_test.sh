#!/usr/bin/env bash
# cmake --install puts the program, its desktop entry, its icon at every usual size, its AppStream
# metadata, its translations, its manual page in English, German and French, its copyright and
# changelog in the usual places under a temporary DESTDIR, and
# what it installed works: the entry validates and names the installed icon and program, the modules
# that the program loads when first needed (reading HEIC and AVIF, printing) are in its module folder
# with every library they need found, and the installed program answers --version.
# Usage: install_test.sh CMAKE BUILD_DIR DESKTOP_FILE_VALIDATE VERSION
set -euo pipefail
cmake=$1
build=$2
validate=$3
version=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >/dev/null

expected=(usr/games/jigsaw usr/share/applications/jigsaw.desktop usr/share/icons/hicolor/scalable/apps/jigsaw.svg
          usr/share/metainfo/org.example.jigsaw.metainfo.xml usr/share/man/man6/jigsaw.6.gz
          usr/share/man/de/man6/jigsaw.6.gz usr/share/man/fr/man6/jigsaw.6.gz
          usr/share/jigsaw/translations/jigsaw_de.qm usr/share/jigsaw/translations/jigsaw_fr.qm
          usr/share/doc/jigsaw/copyright usr/share/doc/jigsaw/changelog.gz)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/jigsaw.png")
done
# The module folder is lib/jigsaw, or lib/<multiarch>/jigsaw where the prefix chose it at configuring.
for module in jigsaw-heif.so jigsaw-print.so jigsaw-chart.so; do
  found=$(cd "$root" && find usr/lib -path "*/jigsaw/$module")
  [ -n "$found" ] || { echo "the module $module is not installed"; find "$root" -type f; exit 1; }
  expected+=("$found")
  missing=$(ldd "$root/$found" | grep 'not found' || true)
  [ -z "$missing" ] || { echo "$module needs libraries that are not there: $missing"; exit 1; }
done
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || { echo "not installed: /$file"; find "$root" -type f; exit 1; }
done
[ -x "$root/usr/games/jigsaw" ] || { echo "the program is not executable"; exit 1; }
# Nothing else: no test programs, other libraries or headers.
count=$(find "$root" -type f | wc -l)
[ "$count" -eq ${#expected[@]} ] || { echo "installed $count files:"; find "$root" -type f; exit 1; }

"$validate" "$root/usr/share/applications/jigsaw.desktop"
grep -q '^<svg\|<svg ' "$root/usr/share/icons/hicolor/scalable/apps/jigsaw.svg" || { echo "the icon is no SVG"; exit 1; }
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/jigsaw" --version)
[ "$out" = "jigsaw $version" ] || { echo "the installed program printed: $out"; exit 1; }
echo "installed: $(cd "$root" && find . -type f | sort | tr '\n' ' ')"
