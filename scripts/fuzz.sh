#!/usr/bin/env bash
# Builds every fuzz harness (tests/fuzz/) with clang and libFuzzer, address
# and undefined-behaviour sanitizers, and runs each for SECONDS (default 60)
# from its seed corpus and kept regressions. Prints one line per harness:
# executions, coverage (edges), findings. Exits 1 when a harness found a
# crash, a hang over 10 s, a leak or memory use over 2 GB; the input that did
# it is in <fuzz build>/artifacts/<harness>/.
#
#   scripts/fuzz.sh [SECONDS]
#
# The harnesses link the normal build's libraries (built here if needed) and
# compile only the readers themselves with coverage, so the fuzz build is a
# few files. Inputs that found new coverage stay in <fuzz build>/corpus/ for
# the next run; kept inputs for the test suite go to tests/fuzz/regressions/
# (replayed by `ctest -L fuzz`).
#
# Environment:
#   LUMETRA_BUILD_DIR       the normal build (default: build/)
#   LUMETRA_FUZZ_BUILD_DIR  the fuzz build (default: build-fuzz/)
#   LUMETRA_FUZZ_JOBS       compile jobs (default: nproc)
#   LUMETRA_FUZZ_RUNS       harnesses running at once (default: LUMETRA_FUZZ_JOBS)
#   LUMETRA_FUZZ_HARNESSES  run only harnesses matching this regular expression
#   LUMETRA_FUZZ_NICE       niceness of the harness runs (default 10)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-60}"
build="${LUMETRA_BUILD_DIR:-$root/build}"
fuzz_build="${LUMETRA_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${LUMETRA_FUZZ_JOBS:-$(nproc)}"
runs="${LUMETRA_FUZZ_RUNS:-$jobs}"
only="${LUMETRA_FUZZ_HARNESSES:-.}"
niceness="${LUMETRA_FUZZ_NICE:-10}"
source "$root/scripts/lib/phase.sh"

"$root/scripts/install-deps.sh"
"$root/scripts/install-deps.sh" --fuzz

# The normal build's libraries, which the harnesses link, and the file that
# describes them to the fuzz build.
build_harnesses() {
    if [[ ! -f "$build/CMakeCache.txt" ]]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    cmake --build "$build" --parallel "$jobs" --target lumetra_fuzz_libraries
    [[ -f "$build/lumetra-targets.cmake" ]] || cmake "$build" >/dev/null

    CC=clang-14 CXX=clang++-14 cmake -S "$root/tests/fuzz" -B "$fuzz_build" -G Ninja \
        -DCMAKE_BUILD_TYPE=Fuzz -DLUMETRA_LIBRARY_BUILD="$build" >/dev/null
    cmake --build "$fuzz_build" --parallel "$jobs"
}
phase "fuzz build" build_harnesses

# Leaks count as findings; a sanitizer report stops the harness. Freed
# memory is not handed back to the system while a harness runs: on a loaded
# machine those calls alone have stalled an input past the hang limit.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:allocator_release_to_os_interval_ms=-1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen LUMETRA_FORCE_CPU=1
# Every execution writes its input as a file: in memory, not on the disk.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi

harnesses=()
for binary in "$fuzz_build"/fuzz_*; do
    name=$(basename "$binary")
    name=${name#fuzz_}
    [[ -x "$binary" && "$name" =~ $only ]] && harnesses+=("$name")
done
if [[ ${#harnesses[@]} -eq 0 ]]; then
    echo "fuzz: no harness matches '$only'" >&2
    exit 2
fi

run_one() {
    local name=$1
    local corpus="$fuzz_build/corpus/$name" artifacts="$fuzz_build/artifacts/$name"
    local seeds="$root/tests/fuzz/corpus/$name" kept="$root/tests/fuzz/regressions/$name"
    local dict="$root/tests/fuzz/dictionaries/$name.dict"
    mkdir -p "$corpus" "$artifacts"
    local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048
                -print_final_stats=1 -close_fd_mask=3 -artifact_prefix="$artifacts/")
    [[ -f "$dict" ]] && args+=(-dict="$dict")
    local dirs=("$corpus" "$seeds")
    [[ -d "$kept" ]] && dirs+=("$kept")
    # The readers' own messages are dropped (-close_fd_mask); the fuzzer's
    # and the sanitizers' reports still reach the log.
    (cd "$fuzz_build" && nice -n "$niceness" "$fuzz_build/fuzz_$name" "${args[@]}" "${dirs[@]}") \
        >"$fuzz_build/$name.log" 2>&1 || true
}

run_all() {
    rm -rf "$fuzz_build/artifacts"
    # Local: the loop variable would otherwise overwrite the phase's name.
    local running=0 name
    for name in "${harnesses[@]}"; do
        run_one "$name" &
        running=$((running + 1))
        if [[ $running -ge $runs ]]; then
            wait -n || true
            running=$((running - 1))
        fi
    done
    wait
}
phase "fuzz runs" run_all

failed=0
for name in "${harnesses[@]}"; do
    log="$fuzz_build/$name.log"
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    findings=$(find "$fuzz_build/artifacts/$name" -type f | wc -l)
    printf '%-16s runs %10s  coverage %6s edges  findings %s\n' "$name" "${executions:-?}" "${edges:-?}" "$findings"
    if [[ $findings -gt 0 || -z "$executions" ]]; then
        failed=1
        find "$fuzz_build/artifacts/$name" -type f -printf '    %p\n'
        [[ -z "$executions" ]] && echo "    no final statistics: see $log"
    fi
done
exit $failed
