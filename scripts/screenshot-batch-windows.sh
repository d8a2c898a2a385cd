#!/usr/bin/env bash
# Renews docs/batch-window.png (20 series with their previews) and
# docs/batch-progress.png (the progress window with its log during their
# run), taken on a 1920 x 1080 X server (Xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
LUMETRA_SCREENSHOT_DIR="$root/docs" QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/bin/test_app" --gtest_filter='BatchWindowTest.TwentySeriesWithPreviewsAndTheProgressLogOfTheirRun'
identify "$root"/docs/batch-window.png "$root"/docs/batch-progress.png
