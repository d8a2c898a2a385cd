#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that
# are missing, so that running it again costs nothing.
set -euo pipefail

build_pkgs=(cmake ninja-build ccache g++ pkg-config)
# qt6-translations-l10n: Qt's own catalogues, so that file dialogs and
# standard buttons speak the interface language as the program's texts do.
qt_pkgs=(qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n)
# libtiff-dev: the TIFF library that the image library reads through reports
# its errors to a handler of its own, which the program routes.
image_pkgs=(libfreeimage-dev libtiff-dev)
opencl_pkgs=(ocl-icd-opencl-dev opencl-headers pocl-opencl-icd clinfo)
icon_pkgs=(famfamfam-silk)
# ffmpeg: its ffprobe reads back the movies of the video animation.
# libraw-bin: LibRaw's dcraw_emu, whose linear TIFF of a camera RAW file the
# RAW development runner is compared with.
# libtiff-tools: tiffinfo, which reads the Exif and GPS directories of the
# TIFF files the program writes as the TIFF library does.
# dosfstools, fusefat: a memory card's FAT file system, which ignores case,
# made in a file and mounted in user space for the save tests.
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick
           libimage-exiftool-perl netpbm python3 python3-opencv rawtran-doc forensics-samples-files poppler-utils
           libraw-bin ffmpeg libtiff-tools dosfstools fusefat)
# clang and its libFuzzer runtime: the fuzz harnesses (scripts/fuzz.sh).
fuzz_pkgs=(clang-14 libclang-rt-14-dev)

want=("${build_pkgs[@]}" "${qt_pkgs[@]}" "${image_pkgs[@]}" "${opencl_pkgs[@]}" "${icon_pkgs[@]}")
case "${1:-}" in
    --tests) want+=("${test_pkgs[@]}") ;;
    --fuzz) want+=("${fuzz_pkgs[@]}") ;;
esac

missing=()
for p in "${want[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    apt_get=(apt-get)
else
    apt_get=(sudo apt-get)
fi
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
