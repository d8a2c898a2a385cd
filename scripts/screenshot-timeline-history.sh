#!/usr/bin/env bash
# Renews docs/timeline.png (the timeline dock with three undo points) and
# docs/history-browser.png (the history browser with twelve entries) on an X
# server (Xvfb) of 1920 x 1080 pixels, from the scenario of
# tests/app/hdrmainwindow_history_test.cpp.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
LUMETRA_SCREENSHOT_DIR="$root/docs" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/bin/test_app" --gtest_filter='HistoryTest.TheTimelineShowsThreePointsAndTheBrowserTwelveEntries'
identify "$root/docs/timeline.png" "$root/docs/history-browser.png"
