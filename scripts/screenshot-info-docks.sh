#!/usr/bin/env bash
# Renews docs/info-docks.png: a photo loaded on a 1600 x 1000 X server (Xvfb)
# with the exposure dock on the left and the histogram and EXIF docks docked
# on the right (the default layout floats those two; the scenario of
# tests/app/hdrmainwindow_infodocks_test.cpp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
out="$root/docs/info-docks.png"
LUMETRA_SCREENSHOT="$out" QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$build/bin/test_app" --gtest_filter='InfoDocksWindowTest.PhotoWithExposureHistogramAndExifDocks'
identify "$out"
