#!/usr/bin/env bash
# The command line: --help and --version answer on the terminal and end, wherever they stand and with
# no display to be had; a wrong argument or a picture that is not there is said on the terminal and
# ends the program with a non-zero status before any window opens.
# Usage: command_line_test.sh PROGRAM VERSION
set -euo pipefail
program=$(realpath "$1")
version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's settings go to a config folder of the test's own.
export XDG_CONFIG_HOME=$work/config

for arguments in "--version" "-v" "-platform offscreen --version" "--platform=offscreen -v" "picture.png --version"; do
  # shellcheck disable=SC2086
  out=$(cd "$work" && timeout 20 "$program" $arguments) || { echo "jigsaw $arguments ended with status $?"; exit 1; }
  [ "$out" = "jigsaw $version" ] || { echo "jigsaw $arguments printed: $out"; exit 1; }
done
for option in --help -h; do
  out=$("$program" "$option")
  grep -q '^Usage: jigsaw \[PICTURE\]' <<<"$out" || { echo "$option printed no usage line: $out"; exit 1; }
  grep -q -- '--version' <<<"$out" || { echo "$option does not mention --version"; exit 1; }
  grep -q '\.png' <<<"$out" || { echo "$option does not name the picture kinds"; exit 1; }
done

# ARGUMENTS | EXIT STATUS | WHAT THE ERROR OUTPUT SAYS. With the offscreen platform the game would
# start and wait; the timeout stands for a program that ignored what was wrong.
mkdir "$work/folder.png"
while IFS='|' read -r arguments status said; do
  set +e
  # shellcheck disable=SC2086
  out=$(cd "$work" && timeout 20 "$program" -platform offscreen $arguments 2>"$work/said")
  got=$?
  set -e
  [ "$got" = "$status" ] || { echo "jigsaw $arguments: exit status $got, not $status; said: $(cat "$work/said")"; exit 1; }
  [ -z "$out" ] || { echo "jigsaw $arguments printed on the standard output: $out"; exit 1; }
  grep -qF -- "$said" "$work/said" || { echo "jigsaw $arguments said \"$(cat "$work/said")\", not \"$said\""; exit 1; }
done <<'CASES'
--bogus|2|jigsaw: unknown option '--bogus'.
-x picture.png|2|jigsaw: unknown option '-x'.
first.png second.png|2|'second.png' is one too many
-platform|2|the option '-platform' needs a value
missing.png|1|jigsaw: missing.png: there is no such picture file, so the game does not start.
-- --missing.png|1|jigsaw: --missing.png: there is no such picture file
folder.png|1|folder.png: this is a folder, not a picture file
CASES

echo "--help and --version answered without a display; wrong arguments and missing pictures said"
