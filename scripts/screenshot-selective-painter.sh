#!/usr/bin/env bash
# Renews docs/selective-painter.png: the selective painter window on a
# 1920 x 1200 X server (Xvfb) after a stroke was painted on a photo (the
# scenario of tests/app/hdrmainwindow_selectivepainter_test.cpp), and, in
# English, docs/selective-painter-texture.png (a painted texture mask on the
# texture page) and docs/texture-browser.png (the browser open).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
out="$root/docs/selective-painter.png"
LUMETRA_SCREENSHOT="$out" QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    xvfb-run -a -s "-screen 0 1920x1200x24" \
    "$build/bin/test_app" --gtest_filter='SelectivePainterWindowTest.AStroke*'
LUMETRA_SCREENSHOT_DIR="$root/docs" LUMETRA_SCREENSHOT_LOCALE=en_GB QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    xvfb-run -a -s "-screen 0 1920x1200x24" \
    "$build/bin/test_app" --gtest_filter='SelectivePainterWindowTest.ATexture*'
identify "$out" "$root/docs/selective-painter-texture.png" "$root/docs/texture-browser.png"
