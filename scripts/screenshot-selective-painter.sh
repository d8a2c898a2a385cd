#!/usr/bin/env bash
# Renews docs/selective-painter.png: the selective painter window on a
# 1920 x 1200 X server (Xvfb) after a stroke was painted on a photo (the
# scenario of tests/app/hdrmainwindow_selectivepainter_test.cpp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
out="$root/docs/selective-painter.png"
LUMETRA_SCREENSHOT="$out" QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    xvfb-run -a -s "-screen 0 1920x1200x24" \
    "$build/bin/test_app" --gtest_filter='SelectivePainterWindowTest.*'
identify "$out"
