#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.  Then runs the pipeline's tests again
# in an AddressSanitizer build and a ThreadSanitizer build, after a one-minute soak of the main
# window (skip soak and sanitizers with VISTREL_QUICK=1).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=$(nproc)
BUILD_DIR=build bash scripts/build.sh
(cd build && ctest --output-on-failure -j"$jobs")

if [ "${VISTREL_QUICK:-0}" != 1 ]; then
  echo "== one-minute soak of the main window"
  VISTREL_SOAK_NO_BUILD=1 bash scripts/soak.sh 60
  echo "== capture tests with AddressSanitizer"
  BUILD_DIR=build-asan bash scripts/build.sh -DVISTREL_ASAN=ON -DVISTREL_BUILD_BENCH=OFF -DVISTREL_CAPTURE_ONLY=ON -DCMAKE_BUILD_TYPE=Debug
  (cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -L capture -j"$jobs")
  echo "== capture tests with ThreadSanitizer"
  BUILD_DIR=build-tsan bash scripts/build.sh -DVISTREL_TSAN=ON -DVISTREL_BUILD_BENCH=OFF -DVISTREL_CAPTURE_ONLY=ON -DCMAKE_BUILD_TYPE=Debug
  # Makes Qt's own locks visible to the sanitizer (see the source).
  c++ -shared -fPIC -O1 -fsanitize=thread tests/common/tsanqtsync.cpp -o build-tsan/libtsan-qt-sync.so -ldl
  (cd build-tsan && LD_PRELOAD="$PWD/libtsan-qt-sync.so" \
     TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/../tests/tsan.supp" \
     ctest --output-on-failure -L capture -j"$jobs")
fi
