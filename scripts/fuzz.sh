#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz preset's build for a given time, each on a fresh corpus, and prints per
# target its runs, its coverage and any crash, leak, timeout or out-of-memory with the input that caused it.
set -euo pipefail

usage() {
    cat <<EOF
usage: scripts/fuzz.sh [-j JOBS] [-t INPUT_TIMEOUT] [-k] [SECONDS] [TARGET...]

Builds nothing: build the fuzz preset first
  (cmake --preset fuzz && cmake --build --preset fuzz).
Runs each target SECONDS (default 60) on a fresh corpus in a temporary folder, seeded from
tests/Fuzz/seeds/TARGET/ where that folder exists. TARGETs default to every tests/Fuzz/*_fuzz.cpp.
  -j JOBS           targets run at once (default 1)
  -t INPUT_TIMEOUT  seconds one input may take before it counts as a timeout (default 10)
  -k                keep the temporary folder even when nothing was found
Exits 1 when any target found something (its folder is then kept), 2 on a usage or build error.
EOF
}

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TALLORIN_FUZZ_BUILD:-$root/build/fuzz}
jobs=1
input_timeout=10
keep=0
while getopts ":j:t:kh" option; do
    case $option in
        j) jobs=$OPTARG ;;
        t) input_timeout=$OPTARG ;;
        k) keep=1 ;;
        h) usage; exit 0 ;;
        *) usage >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
seconds=60
if [ $# -gt 0 ] && [[ $1 =~ ^[0-9]+$ ]]; then
    seconds=$1
    shift
fi
for number in "$jobs" "$input_timeout" "$seconds"; do
    [[ $number =~ ^[1-9][0-9]*$ ]] || { usage >&2; exit 2; }
done

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in "$root"/tests/Fuzz/*_fuzz.cpp; do
        name=$(basename "$source" .cpp)
        targets+=("$name")
    done
fi
for target in "${targets[@]}"; do
    if [ ! -x "$build/$target" ]; then
        echo "fuzz.sh: $build/$target is not built; build the fuzz preset first" >&2
        exit 2
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tallorin-fuzz.XXXXXX")
echo "fuzz.sh: ${#targets[@]} targets, ${seconds} s each, $jobs at once, in $work"

# One target: its corpus, its artifacts and its log in its own folder; the summary is printed after every run.
run_target() {
    local target=$1 dir=$work/$1
    mkdir -p "$dir/corpus" "$dir/artifacts"
    if [ -d "$root/tests/Fuzz/seeds/$target" ]; then
        cp -r "$root/tests/Fuzz/seeds/$target/." "$dir/corpus/"
    fi
    local status=0
    # An undefined behaviour ends the run with its input kept, like a crash or a leak.
    UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1} \
        "$build/$target" -max_total_time="$seconds" -timeout="$input_timeout" -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "$dir/corpus" >"$dir/log" 2>&1 || status=$?
    echo "$status" >"$dir/status"
}

report_target() {
    local target=$1 dir=$work/$1
    local log=$dir/log status runs coverage features corpus
    status=$(cat "$dir/status")
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    [ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9]*\).*/\1/p' "$log" | tail -n 1)
    coverage=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' "$log" | tail -n 1)
    features=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' "$log" | tail -n 1)
    corpus=$(find "$dir/corpus" -type f | wc -l)
    local artifacts=()
    mapfile -t artifacts < <(find "$dir/artifacts" -type f | sort)
    local verdict=ok
    if [ ${#artifacts[@]} -gt 0 ]; then
        verdict=FOUND
    elif [ "$status" -ne 0 ]; then
        verdict="FAILED (exit $status)"
    fi
    printf '%-28s runs %-10s cov %-6s ft %-7s corpus %-6s %s\n' "$target" "${runs:-?}" "${coverage:-?}" \
        "${features:-?}" "$corpus" "$verdict"
    local artifact kind
    for artifact in "${artifacts[@]}"; do
        kind=$(basename "$artifact")
        kind=${kind%%-*}
        case $kind in
            crash | leak | timeout | oom | slow) ;;
            *) kind=input ;;
        esac
        printf '    %s: %s (%s bytes)\n' "$kind" "$artifact" "$(stat -c %s "$artifact")"
        printf '      hex:  %s\n' "$(od -An -v -tx1 -N48 "$artifact" | tr -s ' \n' ' ' | sed 's/^ //')"
        printf '      text: %s\n' "$(head -c 120 "$artifact" | cat -v | tr '\n' ' ')"
    done
    if [ "$verdict" != ok ]; then
        # What happened and where: the sanitizer's or libFuzzer's own lines and the first frames of the project's
        # code (libFuzzer's and the C library's frames left out).
        grep -E '^==[0-9]+==|^SUMMARY|runtime error|ALARM|out-of-memory|deadly signal|^ *#[0-9]+ 0x' "$log" |
            grep -v -E ' in (fuzzer::|__sanitizer|__asan|__ubsan|__lsan|__libc_|_start |main )|libc\.so' |
            sed -E 's/ \(BuildId: [0-9a-f]+\)//' |
            awk '/^ *#[0-9]+ 0x/ { if (++frames > 6) next } { print }' | head -n 24 | cut -c 1-200 |
            sed 's/^/      | /'
        if ! grep -q -E '^==[0-9]+==|runtime error|ALARM|out-of-memory|deadly signal' "$log"; then
            tail -n 12 "$log" | sed 's/^/      | /'
        fi
        printf '      log: %s\n' "$log"
    fi
    [ "$verdict" = ok ]
}

export -f run_target
export root build work seconds input_timeout
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_target "$1"' _ {}

found=0
for target in "${targets[@]}"; do
    report_target "$target" || found=1
done
if [ $found -eq 0 ] && [ $keep -eq 0 ]; then
    rm -rf "$work"
else
    echo "fuzz.sh: corpora, inputs and logs kept in $work"
fi
exit $found
