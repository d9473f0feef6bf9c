# Shared by the scripts: installs what is missing and builds into build/.
# Sourced, not run.

HALVEX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
HALVEX_BUILD=${HALVEX_BUILD:-$HALVEX_ROOT/build}
HALVEX_JOBS=${HALVEX_JOBS:-$(nproc 2>/dev/null || echo 2)}
# Nearly all of a test's time is spent waiting for the simulated line (replies end at a quiet
# wait of 25 or 40 ms) or for a process it started; the whole suite keeps the processors busy for
# a small part of its time. So more tests run at once than there are processors.
HALVEX_TEST_JOBS=${HALVEX_TEST_JOBS:-$((4 * HALVEX_JOBS))}
HALVEX_FUZZ_BUILD=${HALVEX_FUZZ_BUILD:-$HALVEX_BUILD/fuzz}
HALVEX_FUZZ_CORPUS=$HALVEX_ROOT/tests/fuzz/corpus

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Runs a command as the person who started the script: under sudo, as the user who called sudo,
# with that user's home, so that build/ and the application's settings stay theirs.
as_invoking_user() {
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
        sudo -u "$SUDO_USER" -H \
            --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY,XDG_RUNTIME_DIR,QT_QPA_PLATFORM,HALVEX_BUILD,HALVEX_JOBS,HALVEX_TEST_JOBS,HALVEX_FUZZ_BUILD \
            "$@"
    else
        "$@"
    fi
}

# Installs the packages of scripts/packages that are not installed yet; does nothing when all are.
install_missing_packages() {
    local wanted missing=()
    wanted=$(grep -v '^#' "$HALVEX_ROOT/scripts/packages" | grep -v '^$')
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}; run this script as root or through sudo." >&2
            exit 1
        fi
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# configure_and_build BUILD_DIR [cmake options...]
# A new build folder is made for Ninja where it is installed: for each of the build's targets (every
# test is one) make starts a chain of processes of its own, which comes to minutes of processor
# time over a whole build. A folder made earlier keeps the generator it was made with.
configure_and_build() {
    local dir=$1 generator=()
    shift
    if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
        generator=(-G Ninja)
    fi
    as_invoking_user cmake -S "$HALVEX_ROOT" -B "$dir" "${generator[@]}" "$@" >/dev/null
    as_invoking_user cmake --build "$dir" -j "$HALVEX_JOBS"
}

# run_tests BUILD_DIR [ctest options...]: runs every test of that build, offscreen.
run_tests() {
    local dir=$1
    shift
    (cd "$dir" && QT_QPA_PLATFORM=offscreen as_invoking_user ctest --output-on-failure -j "$HALVEX_TEST_JOBS" "$@")
}

# seed_test_order FROM_BUILD TO_BUILD: CTest starts the tests that took longest last time first;
# a build that has not run its tests yet takes the times of another one, whose tests have the same
# names, so that its longest tests do not start last.
seed_test_order() {
    local from=$1/Testing/Temporary/CTestCostData.txt to=$2/Testing/Temporary/CTestCostData.txt
    if [ -f "$from" ] && [ ! -f "$to" ]; then
        as_invoking_user mkdir -p "$(dirname "$to")"
        as_invoking_user cp "$from" "$to"
    fi
}

# The core and the libFuzzer targets of tests/fuzz, built with clang in $HALVEX_FUZZ_BUILD.
build_fuzz_targets() {
    configure_and_build "$HALVEX_FUZZ_BUILD" -DHALVEX_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
}

# run_stage NAME COMMAND...: runs COMMAND as one stage of a script and notes how long it took, in
# wall-clock time and in processor time (user and system, of everything it started). With
# `trap print_stage_times EXIT` the script lists them at its end, also when a stage failed.
HALVEX_STAGES=()
run_stage() {
    local name=$1
    shift
    local start cpu_before status=0
    start=$(date +%s.%N)
    children_cpu_seconds
    cpu_before=$HALVEX_CHILDREN_CPU
    "$@" || status=$?
    children_cpu_seconds
    HALVEX_STAGES+=("$name|$start|$(date +%s.%N)|$cpu_before|$HALVEX_CHILDREN_CPU|$status")
    return "$status"
}

# start_stage [--log FILE] [--nice] NAME COMMAND...: runs COMMAND as one stage, like run_stage, but
# in the background, beside other stages. With --nice it runs at a lower priority, so that it takes
# only the processor time the others leave (tests waiting on the simulated line leave much of it).
# With --log its output goes to FILE, which wait_stages prints once the stage has ended, rather than
# into the output of the stage running meanwhile. wait_stages waits for every stage started so, adds their
# times to the list and fails when any of them failed; no run_stage may run in between, as the
# processor time of a background stage counts for this shell only once it has been waited for.
HALVEX_BACKGROUND=()
start_stage() {
    local log="" nice=""
    while [ $# -gt 0 ]; do
        case $1 in
            --log) log=$2; shift 2 ;;
            --nice) nice=1; shift ;;
            *) break ;;
        esac
    done
    local name=$1 times
    shift
    times=$(mktemp)
    (
        HALVEX_STAGES=()
        [ -z "$log" ] || exec >"$log" 2>&1
        [ -z "$nice" ] || renice -n 10 -p "$BASHPID" >/dev/null
        status=0
        run_stage "$name" "$@" || status=$?
        printf '%s\n' "${HALVEX_STAGES[@]}" >"$times"
        exit "$status"
    ) &
    HALVEX_BACKGROUND+=("$!|$times|$log")
}

wait_stages() {
    local entry pid times log status failed=0
    for entry in "${HALVEX_BACKGROUND[@]}"; do
        IFS='|' read -r pid times log <<<"$entry"
        status=0
        wait "$pid" || status=$?
        [ "$status" -eq 0 ] || failed=$status
        if [ -n "$log" ]; then
            cat "$log"
        fi
        if [ -s "$times" ]; then
            mapfile -t -O "${#HALVEX_STAGES[@]}" HALVEX_STAGES <"$times"
        fi
        rm -f "$times"
    done
    HALVEX_BACKGROUND=()
    return "$failed"
}

# Sets HALVEX_CHILDREN_CPU to the user and system time, in seconds, of the finished children of
# this shell. `times` must run in this shell itself (a subshell has children of its own); its
# second line holds the children's times, e.g. "1m2.500s 0m3.250s".
children_cpu_seconds() {
    local file
    file=$(mktemp)
    times >"$file"
    HALVEX_CHILDREN_CPU=$(sed -n 2p "$file" | awk '{
        total = 0
        for (i = 1; i <= 2; ++i) { split($i, part, "m"); total += part[1] * 60 + part[2] }
        printf "%.2f", total
    }')
    rm -f "$file"
}

print_stage_times() {
    [ ${#HALVEX_STAGES[@]} -gt 0 ] || return 0
    local entry name start end cpu_before cpu_after status wall cpu cpu_total=0 first="" last=""
    echo
    printf '%-24s %9s %11s\n' "Stage" "wall" "processor"
    for entry in "${HALVEX_STAGES[@]}"; do
        IFS='|' read -r name start end cpu_before cpu_after status <<<"$entry"
        wall=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", b - a }')
        cpu=$(awk -v a="$cpu_before" -v b="$cpu_after" 'BEGIN { printf "%.0f", b - a }')
        cpu_total=$((cpu_total + cpu))
        first=$(awk -v a="$first" -v b="$start" 'BEGIN { print (a == "" || b < a) ? b : a }')
        last=$(awk -v a="$last" -v b="$end" 'BEGIN { print (a == "" || b > a) ? b : a }')
        printf '%-24s %5dm %02ds %7dm %02ds%s\n' "$name" $((wall / 60)) $((wall % 60)) $((cpu / 60)) $((cpu % 60)) \
            "$([ "$status" -eq 0 ] || echo "  (failed, status $status)")"
    done
    # Stages that ran side by side count once in the wall-clock total.
    local wall_total
    wall_total=$(awk -v a="$first" -v b="$last" 'BEGIN { printf "%.0f", b - a }')
    printf '%-24s %5dm %02ds %7dm %02ds\n' "total" $((wall_total / 60)) $((wall_total % 60)) \
        $((cpu_total / 60)) $((cpu_total % 60))
}
