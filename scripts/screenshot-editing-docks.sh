#!/usr/bin/env bash
# Renews docs/editing-docks.png: the main window on an X server (Xvfb) after
# a photo was opened, three operators were added in the post-processing dock,
# a slider was moved and a preset was applied from the presets dock (the
# scenario of tests/app/hdrmainwindow_postprocessing_test.cpp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
out="$root/docs/editing-docks.png"
LUMETRA_SCREENSHOT="$out" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$build/bin/test_app" --gtest_filter='EditingDocksTest.OperatorsASliderAndAPresetEachChangeThePreview'
identify "$out"
