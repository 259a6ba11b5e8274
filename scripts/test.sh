#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: a short run of each fuzzer, then the model,
# window and end-to-end tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh 20
fi
ctest --test-dir build --output-on-failure -j 2
