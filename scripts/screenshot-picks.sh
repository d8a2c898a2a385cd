#!/usr/bin/env bash
# Renews docs/pipette-magnifier.png (the main window during a colour pick
# with a position picker's pipette: the pixel magnifier beside the pointer
# over a photo) and docs/perspective-guides.png (the selective painter during
# a texture perspective pick: the guide line and its helper lines), each on an
# X server (Xvfb) of its own, from the scenarios of
# tests/app/hdrmainwindow_pointer_test.cpp and
# tests/app/hdrmainwindow_selectivepainter_test.cpp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
xvfb="$root/tests/support/with-xvfb"
LUMETRA_SCREENSHOT="$root/docs/pipette-magnifier.png" QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    "$xvfb" -s "-screen 0 1600x1000x24" \
    "$build/bin/test_app" --gtest_filter='PointerTest.APipettePick*'
LUMETRA_PERSPECTIVE_SCREENSHOT="$root/docs/perspective-guides.png" LUMETRA_SCREENSHOT_LOCALE=en_GB \
    QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    "$xvfb" -s "-screen 0 1920x1200x24" \
    "$build/bin/test_app" --gtest_filter='SelectivePainterWindowTest.ATexture*'
identify "$root/docs/pipette-magnifier.png" "$root/docs/perspective-guides.png"
