#!/usr/bin/env bash
# Runs one test program with a private, throw-away HOME and XDG folders.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/vistrel-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/runtime"
chmod 700 "$root/runtime"
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_DATA_HOME="$root/data"
export XDG_CACHE_HOME="$root/cache"
export XDG_RUNTIME_DIR="$root/runtime"
export QT_QPA_PLATFORM=offscreen
export QT_FONT_DPI=96
# The simulated camera's GStreamer source cannot report a position; OpenCV warns on every open.
export OPENCV_LOG_LEVEL=${OPENCV_LOG_LEVEL:-ERROR}
"$@"
