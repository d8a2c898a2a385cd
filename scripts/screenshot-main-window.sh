#!/usr/bin/env bash
# Renews docs/main-window.png: the program started on an X server (Xvfb) with
# a photo on its command line, the photo fitted into the central preview.
# The photo is a camera picture of the package forensics-samples-files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
photo=/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG
out="$root/docs/main-window.png"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" LUMETRA_SPLASH_DELAY_MS=0 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
        "$1/bin/ColorLumetra" "$2" > /dev/null 2>&1 &
        program=$!
        window=$(xdotool search --sync --onlyvisible --class ColorLumetra | head -1)
        # Time for the first calculation and the preset tiles.
        sleep 6
        eval "$(xdotool getwindowgeometry --shell "$window")"
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$3"
        kill -TERM "$program"
        wait "$program"
    ' screenshot "$build" "$photo" "$out"
identify "$out"
