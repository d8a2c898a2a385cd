#!/usr/bin/env bash
# Renews docs/raw-loading-options.png, docs/camera-list.png (English
# interface) and docs/fusion-dock-filter.png (the fusion dock of a filter
# hand-over with its send-back and cancel buttons), taken on a 1920 x 1080
# X server (Xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
LUMETRA_SCREENSHOT_DIR="$root/docs" LUMETRA_SCREENSHOT_LOCALE=en_GB QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/bin/test_app" --gtest_filter='WindowsTest.RawLoadingOptionsAndCameraList'
LUMETRA_SCREENSHOT_DIR="$root/docs" QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/bin/test_app" --gtest_filter='HandOverTest.TheFusionDocksCancelEndsAFilterHandOverWithoutResultOrQuestion'
identify "$root"/docs/raw-loading-options.png "$root"/docs/camera-list.png "$root"/docs/fusion-dock-filter.png
