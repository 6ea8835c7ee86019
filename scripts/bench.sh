#!/usr/bin/env bash
# Builds everything and runs every benchmark (optionally filtered: scripts/bench.sh REGEX).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
for b in build/bench/*/bench_*; do
  [[ -x "$b" ]] || continue
  "$b" --benchmark_filter="${1:-.}"
done
