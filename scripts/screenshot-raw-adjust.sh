#!/usr/bin/env bash
# Renews docs/raw-adjust.png: the RAW adjust window on the camera RAW sample
# of rawtran-doc with a typical record, taken on a 1920 x 1080 X server
# (Xvfb). A series keeps one picture in this program, so the exposure strip
# stays hidden.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
sample=/usr/share/doc/rawtran/IMG_5952.CR2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME="$home" QT_QPA_PLATFORM=xcb LUMETRA_FORCE_CPU=1 \
    xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/bin/lumetra-project-driver" raw-screenshot "$root/docs/raw-adjust.png" "$sample" >/dev/null
identify "$root/docs/raw-adjust.png"
