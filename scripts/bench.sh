#!/usr/bin/env bash
# Builds and runs the benchmarks in bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD_DIR=build bash scripts/build.sh
for b in build/bench/bench_*; do
  # Only the programs: the build also leaves bench_*_autogen folders here.
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
