#!/usr/bin/env bash
# scripts/play.sh without a display: it shows the game on a virtual display and saves a screenshot of
# the game's window on top, on the built-in picture and with a picture named as its argument (the
# picture editor then opens over the board and is the window shot). The saved screenshot is the
# window's picture, not black.
# Usage: play_test.sh SOURCE_DIR BUILD_DIR PICTURE
set -euo pipefail
source_dir=$1
build=$2
picture=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The games played are recorded here, not in the home folder.
export XDG_DATA_HOME=$work/data
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# The game's settings go to a config folder of the test's own: the same window at every start.
export XDG_CONFIG_HOME=$work/config

# black_share PICTURE: the share of its pixels that are pure black, from 0 to 1.
black_share() {
  convert "$1" -alpha off -colorspace gray -threshold 0 -negate -format '%[fx:mean]' info:
}

board_caption="Jigsaw puzzle game for memory exercise"
for arguments in "" "$picture"; do
  out=$work/out${arguments:+-picture}
  # shellcheck disable=SC2086
  if ! said=$(JIGSAW_BUILD_DIR=$build JIGSAW_OUT_DIR=$out "$source_dir/scripts/play.sh" $arguments 2>&1); then
    echo "play.sh ${arguments:-without a picture} failed:"
    echo "$said"
    exit 1
  fi
  shot=$out/board.png
  grep -q "^Saved $shot" <<<"$said" || { echo "play.sh ${arguments:-without a picture} said: $said"; exit 1; }
  [ -s "$shot" ] || { echo "play.sh said it saved $shot, but there is none"; exit 1; }
  share=$(black_share "$shot")
  awk -v s="$share" 'BEGIN { exit !(s < 0.5) }' ||
    { echo "the screenshot saved by play.sh ${arguments:-without a picture} is black (${share} of its pixels)"; exit 1; }
  caption=$(sed -n 's/^Saved .* (the window "\(.*\)")$/\1/p' <<<"$said")
  if [ -z "$arguments" ]; then
    [ "$caption" = "$board_caption" ] || { echo "without a picture, play.sh shot the window \"$caption\""; exit 1; }
  else
    [ -n "$caption" ] && [ "$caption" != "$board_caption" ] ||
      { echo "with a picture, play.sh shot \"$caption\", not the picture editor over the board"; exit 1; }
  fi
  echo "play.sh ${arguments:+with a picture }saved the window \"$caption\" (black: $share)"
done
