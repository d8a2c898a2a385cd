#!/usr/bin/env bash
# Renews docs/crop-window.png: the crop window on a 1920 x 1080 X server
# (Xvfb) over a photo, with the golden spiral, centre marks and a caption,
# and docs/position-picker.png: an operator page with its curve picker.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
LUMETRA_SCREENSHOT_DIR="$root/docs" QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    QT_QPA_PLATFORMTHEME= XDG_DATA_DIRS=/usr/share \
    xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/bin/test_app" --gtest_filter='CropWindowAppTest.*'
identify "$root/docs/crop-window.png"
identify "$root/docs/position-picker.png"
