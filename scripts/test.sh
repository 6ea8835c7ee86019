#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then builds the libraries and tests once
# more with clang into build-clang/ and runs them there too: both compilers must build the
# project without a warning. Needs no display and no session bus: whatever the tests need
# (an offscreen Qt, a private bus) they start themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
# Unoptimised, without debug information and without the benchmarks: clang checks the code
# all the same, and the second build takes about half the time of the first.
CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=None -DVELOTIDE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-clang --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
for dir in build build-clang; do
  (cd "$dir" && ctest --output-on-failure --parallel "$(nproc)" "$@")
done
