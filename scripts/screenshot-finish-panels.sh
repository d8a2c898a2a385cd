#!/usr/bin/env bash
# Renews docs/finish-panels.png: the main window on an X server (Xvfb) in the
# post-processing dock's finish mode after a film type, natural grain and a
# point of interest were set on a photo (the scenario of
# tests/app/hdrmainwindow_postprocessing_test.cpp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
out="$root/docs/finish-panels.png"
LUMETRA_SCREENSHOT="$out" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1600x1400x24" \
    "$build/bin/test_app" --gtest_filter='EditingDocksTest.FilmTypeGrainAndPointOfInterestOnAPhoto'
identify "$out"
