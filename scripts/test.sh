#!/usr/bin/env bash
# Runs the whole test suite twice, built by two compilers in two ways; both must build the
# project without a warning (warnings are errors here):
#   1. gcc, optimised as a distribution builds it (Release): everything, benchmarks
#      included, into build/ (scripts/build.sh), then the tests there;
#   2. clang, unoptimised and with assertions on (no build type): the libraries, programs
#      and tests into build-clang/, and the fuzz target into build-fuzz/ (built, not run),
#      then the tests in build-clang/.
# The second half runs even when tests of the first fail; the script fails when any did.
# Arguments go to ctest (e.g. -R regex). Needs no display and no session bus: whatever the
# tests need (an offscreen Qt, a private bus) they start themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
failed=()
run_tests() {
  (cd "$1" && ctest --output-on-failure --parallel "$(nproc)" "${@:2}") || failed+=("$1")
}

scripts/build.sh
run_tests build "$@"

CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=None -DVELOTIDE_WARNINGS_AS_ERRORS=ON \
  -DVELOTIDE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-clang --parallel "$(nproc)"
scripts/fuzz.sh --build-only
run_tests build-clang "$@"

if ((${#failed[@]} > 0)); then
  echo "Tests failed in: ${failed[*]}" >&2
  exit 1
fi
