#!/usr/bin/env bash
# Installs what is missing, then configures and builds everything into build/: optimised
# (Release, as a distribution builds it), with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELOTIDE_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build --parallel "$(nproc)"
