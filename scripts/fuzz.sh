#!/usr/bin/env bash
# Builds the fuzz target of the sign-in's request parser with clang and runs it:
#   scripts/fuzz.sh [SECONDS]     (default 300)
#   scripts/fuzz.sh --build-only  builds it and stops (the tests do this, so that it keeps
#                                 building)
# The seed requests under fuzz/corpus stay as they are; what the fuzzer finds goes into
# build-fuzz/corpus, and a crashing input into build-fuzz/ (crash-*).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
scripts/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVELOTIDE_WARNINGS_AS_ERRORS=ON -DVELOTIDE_BUILD_FUZZERS=ON -DVELOTIDE_BUILD_TESTS=OFF \
  -DVELOTIDE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target oauth_callback_fuzzer
[[ "$seconds" == --build-only ]] && exit 0
mkdir -p build-fuzz/corpus
cd build-fuzz
./fuzz/oauth_callback_fuzzer corpus ../fuzz/corpus/oauth_callback -dict=../fuzz/oauth_callback.dict \
  -max_len=16384 -max_total_time="$seconds" -print_final_stats=1
