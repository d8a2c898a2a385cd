#!/usr/bin/env bash
# Renews docs/expert-page-en.png and docs/expert-page-fr.png: the main window
# in the English and the French interface on an X server (Xvfb) after a photo
# was opened, the expert mode chosen and six operators added, the page of
# "Adjust lights/shadows" shown (the scenario of
# tests/app/hdrmainwindow_languages_test.cpp, which also checks that every
# text fits its place).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
out="$root/docs/expert-page.png"
# Xvfb picks a free display itself and writes its number.
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$number" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb"; rm -f "$number"' EXIT
for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
display=$(cat "$number")
LUMETRA_SCREENSHOT="$out" QT_QPA_PLATFORM=xcb DISPLAY=":$display" LUMETRA_FORCE_CPU=1 \
    "$build/bin/test_app" --gtest_filter='EnglishAndFrench/InterfaceLanguageTest.*'
identify "$root/docs/expert-page-en.png" "$root/docs/expert-page-fr.png"
