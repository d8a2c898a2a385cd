#!/usr/bin/env bash
# Renews docs/views-sequence.png, docs/views-sr-compare.png and
# docs/views-panorama.png (the sequence player with its strip, the
# super-resolution compare window with navigator and magnifier, the panorama
# viewer) on an X server (Xvfb), from the photo scenarios of the tools'
# tests. PHOTO defaults to a photograph of the forensics-samples package.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
photo="${1:-/usr/share/forensics-samples/original-files/pic2/IMG_20200608_111614.jpg}"
LUMETRA_SCREENSHOT_DIR="$root/docs" LUMETRA_VIEWS_PHOTO="$photo" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/bin/test_tools" \
    --gtest_filter='SequencePlayerTest.PhotoSeriesWithItsStrip:SRCompareTest.PhotoWithNavigatorAndMagnifier:PanoramaViewTest.PhotoAsPanorama'
identify "$root/docs/views-sequence.png" "$root/docs/views-sr-compare.png" "$root/docs/views-panorama.png"
