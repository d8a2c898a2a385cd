#!/usr/bin/env bash
# Builds the engine, runtime, model and filter plug-in with AddressSanitizer
# and UndefinedBehaviorSanitizer, in a build folder of their own, and runs
# their tests. Any sanitizer report fails the run.
#
#   scripts/test-sanitizers.sh [CTEST ARGUMENTS...]
#
# Arguments go to ctest as they are, so a part runs with, for example,
#   scripts/test-sanitizers.sh -R 'EngineFXMask|Spline'
#
# Environment:
#   LUMETRA_SAN_BUILD_DIR  build folder (default: build-sanitizers/ beside build/)
#   LUMETRA_SAN_JOBS       compile and test jobs (default: nproc)
#   LUMETRA_SAN_LABELS     test labels, a ctest regular expression
#                          (default: engine|runtime|model|plugin; docks and
#                          tools run those widget tests offscreen)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${LUMETRA_SAN_BUILD_DIR:-$root/build-sanitizers}"
jobs="${LUMETRA_SAN_JOBS:-$(nproc)}"
labels="${LUMETRA_SAN_LABELS:-engine|runtime|model|plugin}"
source "$root/scripts/lib/phase.sh"

"$root/scripts/install-deps.sh" --tests

# float-cast-overflow is not part of "undefined": a NaN or an out-of-range
# float turned into an integer is how a broken curve or table shows up in a
# kernel. Nothing recovers, so the first report ends the test that made it.
sanitize="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
# -O1 -g1 compiles about a third faster than the program's -O2 -g and still
# gives every report its file and line; the faults looked for do not depend on
# the optimisation. The build type has no flags of its own, so these are all.
# Configured on every run, so a folder made with other flags follows these.
cflags="$sanitize -fno-omit-frame-pointer -O1 -g1"
# The checks make the tests slower: their timeouts (tests/long_tests.cmake)
# are doubled.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" \
    -DLUMETRA_TEST_TIMEOUT_SCALE=2 >/dev/null
# Only what the chosen labels' tests run: their test programs, the kernel
# runner (an engine test), the device probe through the system's OpenCL
# loader (a runtime test), the plug-in library the stand-in host loads. The
# program is not built; the docks' and tools' widget tests only when asked
# for by name.
targets=()
for label in engine runtime model plugin docks tools; do
    [[ "$label" =~ $labels ]] || continue
    targets+=("test_$label")
    case $label in
        engine) targets+=(lumetra-kernel) ;;
        runtime) targets+=(test_runtime_opencl) ;;
        plugin) targets+=(ColorLumetraFilter) ;;
    esac
done
if [[ ${#targets[@]} -eq 0 ]]; then
    echo "test-sanitizers: LUMETRA_SAN_LABELS='$labels' names none of engine, runtime, model, plugin, docks, tools" >&2
    exit 2
fi
phase "sanitizer build" cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"

# The engine's allocation-failure tests ask for sizes no machine has on
# purpose: the allocator must answer with a null pointer, as the C library does.
export ASAN_OPTIONS="allocator_may_return_null=1:detect_leaks=1:abort_on_error=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# The widget tests load the font configuration library, whose caches live as
# long as the process; the fuzz harnesses suppress the same.
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cd "$build"
phase "sanitizer tests" ctest --output-on-failure --parallel "$jobs" -L "$labels" "$@"
