#!/usr/bin/env bash
# Builds everything and runs the whole test suite. Needs no display and no session bus:
# whatever the tests need (an offscreen Qt, a private bus) they start themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --parallel "$(nproc)" "$@"
