#!/usr/bin/env bash
# Builds the picture-file fuzz targets with clang into build-fuzz, makes their seed corpus, and runs
# each target for SECONDS seconds. Fails when any target finds a crash, a sanitizer report or a
# timeout; the input that caused it is kept in build-fuzz/fuzz-findings/TARGET/.
#
#   scripts/fuzz.sh SECONDS
set -euo pipefail

seconds="${1:?usage: scripts/fuzz.sh SECONDS}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
    -DJIGSAW_FUZZ=ON -DJIGSAW_WITH_UI=OFF -DBUILD_TESTING=OFF -DJIGSAW_BENCH=OFF
cmake --build "$build" -j2 --target fuzz_bmp fuzz_gif fuzz_jpeg fuzz_png fuzz_webp fuzz_heif fuzz_seeds

rm -rf "$build/fuzz-seeds"
"$build/fuzz/fuzz_seeds" "$build/fuzz-seeds"

failed=()
for target in bmp gif jpeg png webp heif; do
    corpus="$build/fuzz-corpus/$target"
    findings="$build/fuzz-findings/$target"
    mkdir -p "$corpus" "$findings"
    echo "== fuzz_$target for $seconds seconds"
    if ! "$build/fuzz/fuzz_$target" "$corpus" "$build/fuzz-seeds/$target" \
        -max_total_time="$seconds" -max_len=8192 -timeout=25 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" -print_final_stats=1 2>"$build/fuzz-$target.log"; then
        failed+=("$target")
        tail -n 60 "$build/fuzz-$target.log"
    fi
    grep -E "^stat::number_of_executed_units|^#[0-9]+ +DONE" "$build/fuzz-$target.log" || true
done

if ((${#failed[@]})); then
    echo "fuzzing found faults in: ${failed[*]}" >&2
    exit 1
fi
echo "fuzzing found nothing"
