#!/usr/bin/env bash
# Configures and builds the program, its tests and benchmarks into build/. Each target's sources are
# compiled a few at a time in one translation unit (a unity build), which parses the Qt and GoogleTest
# headers far fewer times.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DJIGSAW_BENCH=ON \
  -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build -j "$(nproc)"
