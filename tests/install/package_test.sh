#!/usr/bin/env bash
# CPack builds a Debian package that holds the installed files under /usr and declares the libraries
# the program needs (found by dpkg-shlibdeps), so that installing it pulls them in.
# Usage: package_test.sh CPACK BUILD_DIR DPKG_DEB
set -euo pipefail
cpack=$1
build=$2
dpkg_deb=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
package=$(find "$out" -maxdepth 1 -name 'jigsaw_*.deb' | head -n 1)
[ -n "$package" ] || { echo "no package was made"; cat "$out/cpack.log"; exit 1; }

contents=$("$dpkg_deb" --contents "$package")
for file in ./usr/bin/jigsaw ./usr/share/applications/jigsaw.desktop ./usr/share/icons/hicolor/scalable/apps/jigsaw.svg; do
  grep -q " $file\$" <<<"$contents" || { echo "the package lacks $file:"; echo "$contents"; exit 1; }
done

depends=$("$dpkg_deb" --field "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libgif7 libpng16-16 libwebp7 libc6 qt6-qpa-plugins; do
  grep -q "\\b$library\\b" <<<"$depends" || { echo "Depends lacks $library: $depends"; exit 1; }
done
echo "package $(basename "$package"), Depends: $depends"
