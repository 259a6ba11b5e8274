#!/usr/bin/env bash
# CPack builds a Debian package that holds the installed files under /usr and declares the libraries
# the program needs (found by dpkg-shlibdeps), so that installing it pulls them in. The package is
# one Debian accepts: a machine-readable copyright with the program's and the built-in picture's
# licences, a changelog, AppStream metadata that appstreamcli accepts, a manual page with the options
# and the keys in English, German and French, the icon at every usual size, a valid desktop entry, and
# no error from lintian.
# Usage: package_test.sh CPACK BUILD_DIR DPKG_DEB VERSION APPSTREAMCLI DESKTOP_FILE_VALIDATE LINTIAN
set -euo pipefail
cpack=$1
build=$2
dpkg_deb=$3
version=$4
appstreamcli=$5
validate=$6
lintian=$7
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
fault() {
  echo "$*"
  failed=1
}

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
package=$(find "$out" -maxdepth 1 -name 'jigsaw_*.deb' | head -n 1)
[ -n "$package" ] || { echo "no package was made"; cat "$out/cpack.log"; exit 1; }

root=$out/root
"$dpkg_deb" --extract "$package" "$root"
doc=$root/usr/share/doc/jigsaw
metainfo=$root/usr/share/metainfo/org.example.jigsaw.metainfo.xml
manual=$root/usr/share/man/man6/jigsaw.6.gz
manual_de=$root/usr/share/man/de/man6/jigsaw.6.gz
manual_fr=$root/usr/share/man/fr/man6/jigsaw.6.gz
icons=$root/usr/share/icons/hicolor
for module in jigsaw-heif.so jigsaw-print.so jigsaw-chart.so; do
  [ -n "$(find "$root/usr/lib" -path "*/jigsaw/$module")" ] || fault "the package lacks the module $module"
done
for file in usr/games/jigsaw usr/share/applications/jigsaw.desktop "${icons#"$root/"}/scalable/apps/jigsaw.svg" \
            "${doc#"$root/"}/copyright" "${doc#"$root/"}/changelog.gz" "${metainfo#"$root/"}" "${manual#"$root/"}" \
            "${manual_de#"$root/"}" "${manual_fr#"$root/"}"; do
  [ -f "$root/$file" ] || fault "the package lacks /$file"
done

depends=$("$dpkg_deb" --field "$package" Depends)
# The libraries of the modules loaded when first needed too (libheif, Qt Print Support, CUPS, Qt Charts).
for library in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libgif7 libpng16-16 libwebp7 libc6 qt6-qpa-plugins \
               libheif1 libqt6printsupport6 libcups2 libqt6charts6; do
  grep -q "\\b$library\\b" <<<"$depends" || fault "Depends lacks $library: $depends"
done

# Every kind of picture the program reads is named where a user looks before installing.
description=$("$dpkg_deb" --field "$package" Description)
for kind in JPEG GIF PNG WebP HEIC AVIF; do
  grep -q "\b$kind\b" <<<"$description" || fault "the package description does not name $kind files"
done

# The icon: a PNG of each usual size, as wide and high as its folder says (the IHDR chunk).
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/jigsaw.png
  if [ ! -f "$png" ]; then
    fault "the package lacks the ${size}x${size} icon"
    continue
  fi
  read -r -a ihdr < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((ihdr[0] << 24) + (ihdr[1] << 16) + (ihdr[2] << 8) + ihdr[3]))
  height=$(((ihdr[4] << 24) + (ihdr[5] << 16) + (ihdr[6] << 8) + ihdr[7]))
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] && [ "$width" = "$size" ] &&
    [ "$height" = "$size" ] || fault "the ${size}x${size} icon is a picture of ${width}x${height}"
done

# The copyright in the machine-readable format: the program's licence for every file, the built-in
# picture's own paragraph with its author, and the text of the licence they name.
copyright=$doc/copyright
if [ -f "$copyright" ]; then
  head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fault "the copyright does not start with the format's Format: line"
  # paragraph FIELD VALUE: the paragraph that starts with FIELD: VALUE.
  paragraph() { awk -v RS= -v line="$1: $2" 'index($0 "\n", line "\n") == 1'; }
  files_all=$(paragraph Files '*' <"$copyright")
  picture=$(paragraph Files resources/dogsurf.jpg <"$copyright")
  licence=$(paragraph License GPL-2+ <"$copyright" | sed -n '2,$p')
  grep -qx 'License: GPL-2+' <<<"$files_all" || fault "the copyright gives no GPL-2+ licence for every file"
  grep -q '^Copyright: .*Jigsaw developers' <<<"$files_all" || fault "the copyright names no holder for the program"
  grep -qx 'Copyright: 2008 Charles Barbin <barbinch@free.fr>' <<<"$picture" && grep -qx 'License: GPL-2+' <<<"$picture" ||
    fault "the copyright has no paragraph for the built-in picture with its author and GPL-2+: $picture"
  grep -q 'either version 2 of the License, or (at your option) any later' <<<"$licence" &&
    grep -q '/usr/share/common-licenses/GPL-2' <<<"$licence" ||
    fault "the copyright has no stand-alone GPL-2+ licence paragraph naming the licence's text"
fi

# The changelog: compressed without a name or a time stamp, its latest entry this version.
if [ -f "$doc/changelog.gz" ]; then
  [ "$(od -An -tu1 -j3 -N5 "$doc/changelog.gz" | tr -s ' ')" = " 0 0 0 0 0" ] ||
    fault "changelog.gz keeps a file name or a time stamp (gzip -n)"
  first=$(gzip -dc "$doc/changelog.gz" | head -n 1)
  [[ $first == "jigsaw ($version) "* ]] || fault "the changelog's latest entry is not version $version: $first"
fi

# The AppStream metadata: valid, named after its id, a game with a screenshot, a content rating and
# this version's release.
if [ -f "$metainfo" ]; then
  said=$("$appstreamcli" validate --no-net --pedantic "$metainfo" 2>&1) || fault "appstreamcli validate: $said"
  for element in '<id>org.example.jigsaw</id>' '<category>Game</category>' \
                 '<launchable type="desktop-id">jigsaw.desktop</launchable>' '<content_rating type="oars-1.1"' \
                 "<release version=\"$version\"" '<screenshot type="default">' '<image>https://'; do
    grep -qF -- "$element" "$metainfo" || fault "the AppStream metadata lacks $element"
  done
  for kind in JPEG PNG WebP HEIC AVIF; do
    grep -q "\b$kind\b" <<<"$(sed -n '/<description>/,/<\/description>/p' "$metainfo")" ||
      fault "the AppStream description does not name $kind pictures"
  done
fi

# A manual page: section 6, this version, no complaint from man, and the texts it must mention.
# check_manual PAGE TEXT...: leaves the page as man sets it, on one line, in $page.
check_manual() {
  local manual=$1 said text
  shift
  said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 -Z "$manual" 2>&1 >/dev/null) && [ -z "$said" ] ||
    fault "man warns about ${manual#"$root"}: $said"
  # Without hyphenation, so that no word the texts name is split across two lines.
  page=$(LC_ALL=C.UTF-8 MANWIDTH=200 MANROFFOPT=-rHY=0 man -l "$manual" 2>/dev/null | sed 's/.\x08//g')
  grep -q "^JIGSAW(6) " <<<"$page" && grep -q "jigsaw $version" <<<"$page" ||
    fault "${manual#"$root"} is not section 6 of version $version"
  page=$(tr -s ' \n' '  ' <<<"$page")
  for text in "$@"; do
    grep -qF -- "$text" <<<"$page" || fault "${manual#"$root"} does not mention $text"
  done
}

# The English page: the options, the keys, the game, the files kept and the languages.
if [ -f "$manual" ]; then
  check_manual "$manual" '-h, --help' '-v, --version' 'PICTURE' 'Arrow keys' 'Space or Enter' 'Escape' 'Shift+R' 'Menu' \
    'Ctrl+Z' 'Ctrl+O' 'Ctrl+Q' 'New game' 'Ctrl+N' 'F1' 'HEIC' 'AVIF' 'Recall' 'Look again' 'Results' \
    'Easy (3 x 3 blocks, no turns, 10 s look)' 'strip above the board' 'each count one peek' \
    'Each won game gets a score: 1000' 'EXIT STATUS' 'Game → Pictures...' 'Game → Training' 'Game → Pause' \
    'Ctrl+T' 'P or Pause' 'days trained in a row' '$XDG_CONFIG_HOME/jigsaw/jigsaw.conf' \
    '$XDG_DATA_HOME/jigsaw/games.sqlite' '$XDG_CACHE_HOME/thumbnails/normal' 'LANGUAGE, LC_ALL, LC_MESSAGES, LANG'
  # The moves and the time are counted in the strip above the board, not in the status bar.
  if grep -qE 'status bar [a-z ]*(moves|time)' <<<"$page"; then
    fault "the manual page says that the status bar counts the moves or the time"
  fi
fi
# The German and French pages: the whole page, in the words and the menu captions of the program's
# translations.
if [ -f "$manual_de" ]; then
  check_manual "$manual_de" 'BEZEICHNUNG' '-h, --help' 'BILD' 'Pfeiltasten' 'Leertaste oder Eingabe' 'Umschalt+R' \
    'Strg+N' 'Strg+T' 'P oder Pause' 'Spiel → Neues Spiel…' 'Spiel → Noch einmal einprägen' 'Spiel → Ergebnisse' \
    'Spiel → Bilder…' 'Spiel → Training' 'Spiel → Pause' 'Raster → Mischen' 'Leicht (3 x 3 Blöcke, ohne Drehungen, 10 s Einprägen)' \
    'zählen je einen Blick' 'wenigsten Züge' 'verdeckte Felder' 'EXIT-STATUS' 'UMGEBUNG' \
    '$XDG_CONFIG_HOME/jigsaw/jigsaw.conf' '$XDG_DATA_HOME/jigsaw/games.sqlite'
fi
if [ -f "$manual_fr" ]; then
  check_manual "$manual_fr" 'NOM' '-h, --help' 'IMAGE' 'Flèches' 'Espace ou Entrée' 'Maj+R' 'Ctrl+N' 'Ctrl+T' \
    'P ou Pause' 'Partie → Nouvelle partie…' 'Partie → Nouveau coup d’œil' 'Partie → Résultats' 'Partie → Images…' \
    'Partie → Entraînement' 'Partie → Pause' 'Grille → Mélanger' 'Facile (3 x 3 blocs, sans rotations, 10 s de mémorisation)' \
    'comptent chacun un aperçu' 'moins de coups' 'face cachée' 'CODE DE RETOUR' 'ENVIRONNEMENT' \
    '$XDG_CONFIG_HOME/jigsaw/jigsaw.conf' '$XDG_DATA_HOME/jigsaw/games.sqlite'
fi

said=$("$validate" "$root/usr/share/applications/jigsaw.desktop" 2>&1) && [ -z "$said" ] ||
  fault "desktop-file-validate: $said"

# lintian: errors fail; warnings and notes are shown.
report=$("$lintian" --display-info --pedantic --tag-display-limit 0 "$package" 2>&1 | grep -v '^running with root privileges' || true)
if grep -q '^E: ' <<<"$report"; then
  fault "lintian finds errors:"
fi
[ -z "$report" ] || echo "lintian: $report"

[ "$failed" -eq 0 ] || exit 1
echo "package $(basename "$package"), Depends: $depends"
