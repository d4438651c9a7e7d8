#!/usr/bin/env bash
# Soak run: the main window with the simulated microscope at 2592 x 1944 for a set time
# (seconds, default 600), switching resolution and the stamp now and then.  Prints the memory
# before the window, in the second and last thirds of the run and after the teardown; exits
# non-zero on memory growth, memory left behind by the teardown, stalled frames or a hang.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
if [ "${VISTREL_SOAK_NO_BUILD:-0}" != 1 ]; then
  bash scripts/deps.sh
  BUILD_DIR=build bash scripts/build.sh >/dev/null
fi
# Far beyond the run's own length: a teardown that never ends is a hang.
timeout --kill-after=10 $((seconds + 120)) build/bench/soak "$seconds"
