#!/usr/bin/env bash
# Renews docs/preset-sheet.jpg, the contact sheet of the shipped presets:
# every preset tile applied by the batch runner (build/bin/lumetra-bench-batch)
# to one real photo (the phone JPEG of the forensic samples, or PHOTO), laid
# out theme by theme after the untouched photo, each picture named by its
# preset and theme.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
photo="${1:-/usr/share/forensics-samples/original-files/pic1/IMG_1054.JPG}"
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/photo"
cp "$photo" "$work/photo/"
stem=$(basename "${photo%.*}")
tiles=(-label "Original" "$photo")
for theme in natural landscape architecture portrait artistic painting fotostyle lightfx surreal kirlian; do
    for ini in "$build"/settings/colorpp_v3_*.ini; do
        grep -qx "Category=$theme" "$ini" || continue
        name=$(basename "$ini" .ini)
        mkdir "$work/$name"
        QT_QPA_PLATFORM=offscreen LUMETRA_FORCE_CPU=1 \
            "$build/bin/lumetra-bench-batch" --preset "$name" --format jpg "$work/photo" "$work/$name" >"$work/$name.log" 2>&1
        tiles+=(-label "$(sed -n 's/^DisplayName=//p' "$ini") ($theme)" "$work/$name/$stem.jpg")
    done
done
montage "${tiles[@]}" -tile 6x -geometry 320x240+4+4 -font DejaVu-Sans -pointsize 13 -depth 8 -quality 88 \
    "$root/docs/preset-sheet.jpg"
identify "$root/docs/preset-sheet.jpg"
