#!/usr/bin/env bash
# Renews docs/variant-browser.png and docs/preset-combine.png: on a 1920 x 1200
# X server (Xvfb), the variant browser of the presets dock's preset browser
# with twelve presets on a photo, and the preset combine window with two
# presets and their sum (the scenarios of
# tests/app/hdrmainwindow_presetruns_test.cpp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
LUMETRA_SCREENSHOT_DIR="$root/docs" QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    xvfb-run -a -s "-screen 0 1920x1200x24" \
    "$build/bin/test_app" --gtest_filter='PresetRunsTest.PresetBrowser*:PresetRunsTest.CombineWindow*'
identify "$root/docs/variant-browser.png" "$root/docs/preset-combine.png"
