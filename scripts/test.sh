#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.  Then, after a one-minute soak of the
# main window, runs every test again in an AddressSanitizer build with leak detection (whatever
# labels there are) and the pipeline's tests in a ThreadSanitizer build (skip soak and sanitizers
# with VISTREL_QUICK=1).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=$(nproc)
BUILD_DIR=build bash scripts/build.sh
(cd build && ctest --output-on-failure -j"$jobs")

if [ "${VISTREL_QUICK:-0}" != 1 ]; then
  echo "== one-minute soak of the main window"
  VISTREL_SOAK_NO_BUILD=1 bash scripts/soak.sh 60
  echo "== every test with AddressSanitizer and leak detection"
  BUILD_DIR=build-asan bash scripts/build.sh -DVISTREL_ASAN=ON -DVISTREL_BUILD_BENCH=OFF -DVISTREL_CAPTURE_ONLY=OFF -DCMAKE_BUILD_TYPE=Debug
  # Only leaks inside other libraries are suppressed (see the file); the suppressions match
  # frames of those libraries that only the full unwinder sees.
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
     LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp" \
     ctest --output-on-failure -j"$jobs")
  echo "== capture tests with ThreadSanitizer"
  BUILD_DIR=build-tsan bash scripts/build.sh -DVISTREL_TSAN=ON -DVISTREL_BUILD_BENCH=OFF -DVISTREL_CAPTURE_ONLY=ON -DCMAKE_BUILD_TYPE=Debug
  # Makes Qt's own locks visible to the sanitizer (see the source).
  c++ -shared -fPIC -O1 -fsanitize=thread tests/common/tsanqtsync.cpp -o build-tsan/libtsan-qt-sync.so -ldl
  (cd build-tsan && LD_PRELOAD="$PWD/libtsan-qt-sync.so" \
     TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/../tests/tsan.supp" \
     ctest --output-on-failure -L capture -j"$jobs")
fi
