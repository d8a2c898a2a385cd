#!/usr/bin/env bash
# Renews docs/benchmark.png and docs/statistic.png on a 1600 x 1000 X server
# (Xvfb): the benchmark window after its 26-second run with its result, and
# the statistics window with a few counts (the scenarios of
# tests/config/gui/hdrbenchmarkwindow_test.cpp and
# tests/config/gui/hdrstatisticwindow_test.cpp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
LUMETRA_SCREENSHOT_BENCHMARK="$root/docs/benchmark.png" LUMETRA_SCREENSHOT_STATISTIC="$root/docs/statistic.png" \
    QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    xvfb-run -a -s "-screen 0 1600x1000x24" \
    "$build/bin/test_config_gui" \
    --gtest_filter='BenchmarkRealRun.*:StatisticWindowTest.EachOpeningShowsTheCurrentCounters'
identify "$root/docs/benchmark.png" "$root/docs/statistic.png"
