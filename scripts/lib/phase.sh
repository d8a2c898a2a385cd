# Sourced by the build and test scripts. `phase NAME COMMAND...` runs the
# command and prints its wall time, so every run's log shows what each step
# cost. With LUMETRA_PHASE_LOG set, each phase also appends a line
# "NAME SECONDS STATUS" to that file (.ci/run sums them up at the end).
phase() {
    local name=$1
    shift
    local start=$SECONDS status=0
    "$@" || status=$?
    local took=$((SECONDS - start))
    local note=""
    [[ $status -eq 0 ]] || note=" (failed, status $status)"
    printf 'phase %-18s %3d min %02d s%s\n' "$name" $((took / 60)) $((took % 60)) "$note" >&2
    if [[ -n ${LUMETRA_PHASE_LOG:-} ]]; then
        echo "${name// /_} $took $status" >>"$LUMETRA_PHASE_LOG"
    fi
    return $status
}
