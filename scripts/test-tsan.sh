#!/usr/bin/env bash
# Builds the model's and the runtime's tests with ThreadSanitizer, in a build
# folder of their own, and runs the task pool's, the job pool's and the series
# alignment's tests, whose jobs run on threads of their own and hand stripes
# to the runtime's task pool.
# Any report that the suppressions file does not name fails the run.
#
#   scripts/test-tsan.sh [CTEST ARGUMENTS...]
#
# Arguments go to ctest as they are; without any, the task pool's, the job
# pool's and the series alignment's tests run. Another part runs with, for example,
#   scripts/test-tsan.sh -R 'SeriesTest\.'
#
# Environment:
#   LUMETRA_TSAN_BUILD_DIR  build folder (default: build-tsan/ beside build/)
#   LUMETRA_TSAN_JOBS       compile and test jobs (default: nproc)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_TSAN_BUILD_DIR:-$root/build-tsan}"
jobs="${LUMETRA_TSAN_JOBS:-$(nproc)}"

"$root/scripts/install-deps.sh" --tests

# -O1 -g1 as in the other sanitizer build: every report keeps its file and
# line, and the races looked for do not depend on the optimisation.
# Configured on every run, so a folder made with other flags follows these.
cflags="-fsanitize=thread -fno-omit-frame-pointer -O1 -g1"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" \
    -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread >/dev/null
# Only the model's and the runtime's test programs (with the engine they link).
cmake --build "$build" --parallel "$jobs" --target test_model test_runtime

# Debian's Qt is not built with ThreadSanitizer: what QThread does to hand
# work over is invisible, so the suppressions name only what happens inside
# Qt itself (see the file for each entry).
export TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp:halt_on_error=0:second_deadlock_stack=1:history_size=4${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
if [[ $# -eq 0 ]]; then
    set -- -R '^(Workers/TaskPool|TaskPool|JobPoolTest|ChainedAlignmentTest|SeriesNames|SeriesAlignmentRules|SeriesAlignTest|SeriesWeightsTest)\.'
fi
cd "$build"
ctest --output-on-failure --parallel "$jobs" -L 'model|runtime' "$@"
