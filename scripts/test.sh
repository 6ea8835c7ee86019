#!/usr/bin/env bash
# Runs the whole test suite twice, built by two compilers in two ways; both must build the
# project without a warning (warnings are errors here):
#   1. gcc, optimised as a distribution builds it (Release): everything, benchmarks
#      included, into build/ (scripts/build.sh), then the tests there;
#   2. clang, unoptimised, with assertions on and checked by AddressSanitizer and
#      UndefinedBehaviorSanitizer, leaks included (no build type, -DVELOTIDE_SANITIZERS=ON):
#      the libraries, programs and tests into build-sanitizers/, and the fuzz target into
#      build-fuzz/ (built, not run), then the tests in build-sanitizers/. The first report
#      of a sanitizer ends the program, test or program a test starts, with status 86.
#      Every report is written to build-sanitizers/sanitizer-reports/ rather than to the
#      program's error output, which a test may capture or drop, and printed at the end:
#      any report fails the script, even one from a program whose end no test looked at.
#      Leaks in system libraries that cannot be mended are listed, with the reason, in
#      tests/support/leak-suppressions.txt.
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

# For every sanitized program from here on, the test discovery of the build included.
reports=$PWD/build-sanitizers/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
sanitizer_common="halt_on_error=1:exitcode=86:log_path=$reports/report:log_exe_name=1"
export ASAN_OPTIONS="$sanitizer_common:detect_leaks=1"
export UBSAN_OPTIONS="$sanitizer_common:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/leak-suppressions.txt:print_suppressions=0"

CXX=clang++ cmake -S . -B build-sanitizers -G Ninja -DCMAKE_BUILD_TYPE=None -DVELOTIDE_WARNINGS_AS_ERRORS=ON \
  -DVELOTIDE_BUILD_BENCHMARKS=OFF -DVELOTIDE_SANITIZERS=ON >/dev/null
cmake --build build-sanitizers --parallel "$(nproc)"
scripts/fuzz.sh --build-only
run_tests build-sanitizers "$@"

if compgen -G "$reports/*" >/dev/null; then
  for report in "$reports"/*; do
    echo "=== ${report#"$PWD"/}" >&2
    cat "$report" >&2
  done
  echo "The sanitizers reported faults (above)." >&2
  [[ " ${failed[*]} " == *" build-sanitizers "* ]] || failed+=(build-sanitizers)
fi

if ((${#failed[@]} > 0)); then
  echo "Tests failed in: ${failed[*]}" >&2
  exit 1
fi
