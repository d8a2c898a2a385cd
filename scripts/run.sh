#!/usr/bin/env bash
# Installs what is missing, builds, and starts ColorLumetra. An optional
# argument (an image, a project or a hand-over file) is passed to the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${LUMETRA_BUILD_DIR:-$root/build}/bin/ColorLumetra" "$@"
