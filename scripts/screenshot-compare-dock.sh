#!/usr/bin/env bash
# Renews docs/views-compare.png (the compare dock on a photograph with the
# diagonal divider and the luminance band on) on an X server (Xvfb), from the
# scenario of tests/tools/hdrcomparedockwidget_test.cpp. PHOTO defaults to a
# photograph of the forensics-samples package.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
photo="${1:-/usr/share/forensics-samples/original-files/pic2/IMG_20200608_111614.jpg}"
LUMETRA_SCREENSHOT_DIR="$root/docs" LUMETRA_COMPARE_PHOTO="$photo" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/bin/test_tools" --gtest_filter='CompareTest.PhotoWithDiagonalDividerAndLuminanceBand'
identify "$root/docs/views-compare.png"
