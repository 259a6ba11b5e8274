#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: a short run of each fuzzer, then the model,
# window and end-to-end tests, then all of them again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
scripts/build.sh
if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh 20
fi
ctest --test-dir build --output-on-failure -j 2

# The sanitizer build: the program, the windows and every test, with gcc, in build-asan (the
# benchmarks are left out). Every report ends the process that made it, and is also written to
# build-asan/sanitizer-reports, so that a report from a process whose end no test looks at (the
# program that the end-to-end tests drive) fails the run all the same.
# Leaks are not looked for (detect_leaks=0): fontconfig, the Qt platform plugins and dbus keep memory
# to the end of the process on purpose, and those reports would bury any of ours.
sanitized=build-asan
reports="$PWD/$sanitized/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=0:log_path=$reports/address"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$reports/undefined"
# A unity build like build/, and debug information of line tables alone (-g1): all that the reports'
# stack traces need.
CC=gcc CXX=g++ cmake -S . -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJIGSAW_SANITIZE=ON -DBUILD_TESTING=ON \
  -DJIGSAW_BENCH=OFF -DCMAKE_UNITY_BUILD=ON -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" >/dev/null
cmake --build "$sanitized" -j "$(nproc)"
status=0
ctest --test-dir "$sanitized" --output-on-failure -j 2 || status=$?
if compgen -G "$reports/*" >/dev/null; then
  cat "$reports"/* >&2
  echo "The sanitizers reported faults (kept in $reports)." >&2
  status=1
fi
exit "$status"
