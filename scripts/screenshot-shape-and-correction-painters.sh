#!/usr/bin/env bash
# Renews docs/geometry-painter.png (three mask shapes of an operator, the mask
# of all shown, the second selected with its handles) and
# docs/stencil-painter.png (three clone corrections placed with the mouse,
# their sources found by the program and shown), both on a 1920 x 1200 X
# server (Xvfb), opened from the post-processing dock as a user does
# (lumetra-project-driver geometry-screenshot and stencil-screenshot). The
# photo is the phone picture of forensics-samples where installed, else a
# textured picture drawn by ImageMagick.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
# Only the driver and what it links; LUMETRA_JOBS jobs (default: all cores).
cmake --build "$build" --parallel "${LUMETRA_JOBS:-$(nproc)}" --target lumetra-project-driver
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
photo=/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG
if [[ ! -f "$photo" ]]; then
    photo="$home/photo.tif"
    convert -size 1280x960 plasma:fractal -blur 0x1 -depth 16 "$photo"
fi
for tool in geometry stencil; do
    HOME="$home" QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
        xvfb-run -a -s "-screen 0 1920x1200x24" \
        "$build/bin/lumetra-project-driver" "$tool-screenshot" "$root/docs/$tool-painter.png" "$photo" >/dev/null
done
identify "$root/docs/geometry-painter.png" "$root/docs/stencil-painter.png"
