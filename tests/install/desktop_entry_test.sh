#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate (which prints hints as well as errors: any line fails)
# and says what a desktop needs to list the game and open pictures with it.
# Usage: desktop_entry_test.sh DESKTOP_FILE_VALIDATE ENTRY
set -euo pipefail
validate=$1
entry=$2

report=$("$validate" "$entry" 2>&1) || { echo "$report"; exit 1; }
if [ -n "$report" ]; then
  echo "desktop-file-validate reports:"
  echo "$report"
  exit 1
fi

expect() {
  grep -qx -- "$1" "$entry" || { echo "the entry lacks the line: $1"; exit 1; }
}
expect 'Type=Application'
expect 'Name=Jigsaw'
expect 'Icon=jigsaw'
expect 'Exec=jigsaw %f'
expect 'Categories=Game;LogicGame;'
expect 'MimeType=image/jpeg;image/bmp;image/gif;image/png;image/webp;image/heic;image/heif;image/avif;'
grep -q '^Comment=.' "$entry" || { echo "the entry has no comment"; exit 1; }
echo "desktop entry valid"
