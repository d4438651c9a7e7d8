#!/usr/bin/env bash
# Installs what is missing, builds the application (the executable and its translations, not the
# tests and benchmarks), and starts it.
# With no display it runs under a virtual X server (xvfb-run).
# VISTREL_SIMULATED_CAMERA=pattern starts it with the simulated microscope (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD_DIR=build BUILD_TARGETS="vistrelplus translations" bash scripts/build.sh >/dev/null
app=build/app/vistrelplus
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$app" "$@"
fi
exec "$app" "$@"
