#!/usr/bin/env bash
# --help and --version answer on the terminal and end, with no display to be had.
# Usage: command_line_test.sh PROGRAM VERSION
set -euo pipefail
program=$1
version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

for option in --version -v; do
  out=$("$program" "$option")
  [ "$out" = "jigsaw $version" ] || { echo "$option printed: $out"; exit 1; }
done
for option in --help -h; do
  out=$("$program" "$option")
  grep -q '^Usage: jigsaw \[PICTURE\]' <<<"$out" || { echo "$option printed no usage line: $out"; exit 1; }
  grep -q -- '--version' <<<"$out" || { echo "$option does not mention --version"; exit 1; }
  grep -q '\.png' <<<"$out" || { echo "$option does not name the picture kinds"; exit 1; }
done

echo "--help and --version answered without a display"
