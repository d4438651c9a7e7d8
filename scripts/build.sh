#!/usr/bin/env bash
# Configures and builds the project in build/ (or the folder in BUILD_DIR).
# Extra arguments go to the configure step, for example -DVISTREL_TSAN=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" "$@"
cmake --build "$build_dir" -j"$(nproc)"
