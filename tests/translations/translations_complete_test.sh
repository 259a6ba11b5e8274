#!/usr/bin/env bash
# The committed translation files hold every text of the sources they cover, each one finished:
# lupdate is run over those sources into a scratch copy of each file, and the test fails when it
# finds a text the committed file lacks, or when the committed file has an unfinished or an obsolete
# message.
#
#   translations_complete_test.sh LUPDATE TRANSLATIONS_FOLDER LANGUAGES SOURCE_FOLDER...
set -euo pipefail
lupdate=$1 folder=$2 languages=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
for language in $languages; do
  committed="$folder/jigsaw_$language.ts"
  [ -f "$committed" ] || { echo "missing: $committed"; failed=1; continue; }
  # Unfinished and obsolete messages in the file as committed.
  if grep -q 'type="unfinished"\|type="obsolete"\|type="vanished"' "$committed"; then
    echo "$committed has unfinished or obsolete messages:"
    grep -B3 'type="unfinished"\|type="obsolete"\|type="vanished"' "$committed" | grep '<source>' | head -20
    failed=1
  fi
  # Texts of the sources that the committed file lacks: lupdate adds them to a copy as unfinished.
  cp "$committed" "$scratch/jigsaw_$language.ts"
  "$lupdate" -silent -locations none "$@" -ts "$scratch/jigsaw_$language.ts"
  added=$(grep -B3 'type="unfinished"' "$scratch/jigsaw_$language.ts" | grep '<source>' || true)
  if [ -n "$added" ]; then
    echo "$committed lacks these texts of the sources:"
    echo "$added" | head -40
    failed=1
  fi
  # Texts the sources no longer have: lupdate marks them vanished in the copy.
  gone=$(grep -B3 'type="vanished"\|type="obsolete"' "$scratch/jigsaw_$language.ts" | grep '<source>' || true)
  if [ -n "$gone" ]; then
    echo "$committed holds texts the sources no longer have:"
    echo "$gone" | head -40
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "every text translated and finished in: $languages"
exit "$failed"
