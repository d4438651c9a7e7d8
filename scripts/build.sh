#!/usr/bin/env bash
# Configures and builds the project in build/ (or the folder in BUILD_DIR): every target, or only
# those named in BUILD_TARGETS (separated by blanks).
# Extra arguments go to the configure step, for example -DVISTREL_TSAN=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
targets=()
[ -z "${BUILD_TARGETS:-}" ] || read -r -a targets <<<"$BUILD_TARGETS"
cmake -S . -B "$build_dir" "$@"
cmake --build "$build_dir" -j"$(nproc)" ${targets[@]+--target "${targets[@]}"}
