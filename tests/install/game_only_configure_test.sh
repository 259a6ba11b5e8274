#!/usr/bin/env bash
# The game alone, as the README's install commands build it, configures without the tools of the
# tests, benchmarks and fuzz targets: GoogleTest and Google Benchmark may be missing, nothing looks
# for them or for the programs the tests run, and no test target is made.
# Usage: game_only_configure_test.sh CMAKE SOURCE_DIR
set -euo pipefail
cmake=$1
source=$2
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

"$cmake" -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; echo "the game alone does not configure without GoogleTest and Google Benchmark"; exit 1; }

looked=$(grep -E '^(GTest_DIR|benchmark_DIR|Qt6Test_DIR|DESKTOP_FILE_VALIDATE|APPSTREAMCLI|LINTIAN|DPKG_DEB|DPKG_SHLIBDEPS)[:=]|pkg_config_checked_Spng' \
         "$build/CMakeCache.txt" || true)
[ -z "$looked" ] || { echo "configuring the game alone looked for test tools:"; echo "$looked"; exit 1; }
grep -q '^build src/app/jigsaw:' "$build/build.ninja" || { echo "no target builds the program"; exit 1; }
if grep -qE '^build (tests|bench|fuzz)/' "$build/build.ninja"; then
  echo "configuring the game alone made test, benchmark or fuzz targets:"
  grep -oE '^build (tests|bench|fuzz)/[^:]*' "$build/build.ninja" | head -n 5
  exit 1
fi
echo "the game configures alone"
