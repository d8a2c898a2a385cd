#!/usr/bin/env bash
# Configures (once) and builds the whole tree into build/. Arguments are
# passed to CMake when the build folder is configured, e.g.
# -DLUMETRA_DEBUG_INFO=lines; a folder that exists keeps its settings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_BUILD_DIR:-$root/build}"
if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build" --parallel "$(nproc)"
