#!/usr/bin/env bash
# Builds the picture-file fuzz targets with clang into build-fuzz, makes their seed corpus, and runs
# each target for SECONDS seconds, two at a time. Fails when any target finds a crash, a sanitizer report or a
# timeout; the input that caused it is kept in build-fuzz/fuzz-findings/TARGET/.
#
#   scripts/fuzz.sh SECONDS
set -euo pipefail

seconds="${1:?usage: scripts/fuzz.sh SECONDS}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"

# A unity build, with line tables alone for debug information (what the reports' stack traces need).
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
    -DJIGSAW_FUZZ=ON -DJIGSAW_WITH_UI=OFF -DBUILD_TESTING=OFF -DJIGSAW_BENCH=OFF -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
cmake --build "$build" -j2 --target fuzz_bmp fuzz_gif fuzz_jpeg fuzz_png fuzz_webp fuzz_heif fuzz_seeds

rm -rf "$build/fuzz-seeds"
"$build/fuzz/fuzz_seeds" "$build/fuzz-seeds"

targets=(bmp gif jpeg png webp heif)
fuzz_one() {
    local target=$1
    local corpus="$build/fuzz-corpus/$target"
    local findings="$build/fuzz-findings/$target"
    mkdir -p "$corpus" "$findings"
    rm -f "$build/fuzz-$target.failed"
    if ! "$build/fuzz/fuzz_$target" "$corpus" "$build/fuzz-seeds/$target" \
        -max_total_time="$seconds" -max_len=8192 -timeout=25 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/" -print_final_stats=1 2>"$build/fuzz-$target.log"; then
        touch "$build/fuzz-$target.failed"
    fi
}
# Two targets at a time; each still runs for the whole SECONDS.
running=0
for target in "${targets[@]}"; do
    echo "== fuzz_$target for $seconds seconds"
    fuzz_one "$target" &
    running=$((running + 1))
    if ((running == 2)); then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

failed=()
for target in "${targets[@]}"; do
    echo "== fuzz_$target"
    if [ -e "$build/fuzz-$target.failed" ]; then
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
