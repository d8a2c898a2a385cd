#!/usr/bin/env bash
# Builds test programs with ThreadSanitizer, in a build folder of their own,
# and runs the tests of one set. Any report that the suppressions file does
# not name fails the run.
#
#   scripts/test-tsan.sh [SET] [CTEST ARGUMENTS...]
#
# Sets (the first argument, when it is one of these names):
#   jobs   (default) the task pool's, the job pool's and the series
#          alignment's tests (test_model, test_runtime), whose jobs run on
#          threads of their own and hand stripes to the runtime's task pool
#   batch  the batch window's and the progress window's tests (test_app,
#          offscreen): load threads, the previews thread and the worker
#   align  32 alignment jobs at once against serial runs (test_engine)
# Further arguments go to ctest as they are and replace the set's choice of
# tests, for example
#   scripts/test-tsan.sh -R 'SeriesTest\.'
#   scripts/test-tsan.sh batch -R 'BatchWindowTest\.Cancel'
#
# Environment:
#   LUMETRA_TSAN_BUILD_DIR  build folder (default: build-tsan/ beside build/)
#   LUMETRA_TSAN_JOBS       compile and test jobs (default: nproc)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_TSAN_BUILD_DIR:-$root/build-tsan}"
jobs="${LUMETRA_TSAN_JOBS:-$(nproc)}"

testset=jobs
case "${1:-}" in
    jobs | batch | align) testset=$1; shift ;;
esac
# Window tests and the 32 jobs run many times slower under the sanitizer:
# every test's timeout (tests/long_tests.cmake) is multiplied by this.
timeout_scale=3
case "$testset" in
    jobs)
        targets=(test_model test_runtime)
        labels='model|runtime'
        tests='^(Workers/TaskPool|TaskPool|ThreadHandOver|JobPoolTest|ChainedAlignmentTest|SeriesNames|SeriesAlignmentRules|SeriesAlignTest|SeriesWeightsTest)\.'
        ;;
    batch)
        targets=(test_app)
        labels='app'
        tests='^(BatchWindowTest|ProgressWindowTest)\.'
        timeout_scale=4
        ;;
    align)
        targets=(test_engine)
        labels='engine'
        tests='^AlignSearchTest\.ThirtyTwoParallelJobsEqualSerialRuns$'
        ;;
esac

"$root/scripts/install-deps.sh" --tests

# Debian's Qt is not built with ThreadSanitizer: what QThread does to hand
# work over is invisible, so the suppressions name only what happens inside
# Qt itself (see the file for each entry). Set before the build, since the
# build runs programs of its own (the benchmark pictures' generator) made
# with the same flags. The kernels' tests ask for impossible sizes on
# purpose to see a failed allocation handled: the allocator returns null
# for them, as without the sanitizer. QProcess starts the tests' outside
# readers (ImageMagick, exiftool) with a vfork-like clone that shares the
# test's memory, so the sanitizer takes the test itself for the child of a
# multi-threaded fork and would end it at the next thread it starts.
export TSAN_OPTIONS="suppressions=$root/scripts/tsan.supp:allocator_may_return_null=1:die_after_fork=0:halt_on_error=0:second_deadlock_stack=1:history_size=4${TSAN_OPTIONS:+:$TSAN_OPTIONS}"

# -O1 -g1 as in the other sanitizer build: every report keeps its file and
# line, and the races looked for do not depend on the optimisation.
# Configured on every run, so a folder made with other flags follows these.
cflags="-fsanitize=thread -fno-omit-frame-pointer -O1 -g1"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" \
    -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread \
    -DLUMETRA_TEST_TIMEOUT_SCALE="$timeout_scale" >/dev/null
# Only the set's test programs (with the libraries they link).
cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"

if [[ $# -eq 0 ]]; then
    set -- -R "$tests"
fi
cd "$build"
ctest --output-on-failure --parallel "$jobs" -L "$labels" "$@"
