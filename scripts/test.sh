#!/usr/bin/env bash
# Installs what is missing (build and test packages), builds everything and
# runs every test. A new build folder is configured with line tables only as
# debug information (LUMETRA_DEBUG_INFO=lines), which builds about a fifth
# faster than full debug information and still gives every backtrace and
# sanitizer report its file and line. Prints the wall time of each phase.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/phase.sh"
phase install "$root/scripts/install-deps.sh" --tests
phase build "$root/scripts/build.sh" -DLUMETRA_DEBUG_INFO=lines
cd "${LUMETRA_BUILD_DIR:-$root/build}"
phase tests ctest --output-on-failure --parallel "$(nproc)" "$@"
