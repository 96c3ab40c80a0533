#!/usr/bin/env bash
# The fuzz harnesses of fuzz/: built with clang, libFuzzer, AddressSanitizer
# and UBSan (warnings as errors) in build-fuzz/, and run on seeds made from
# the generated assets.
#
#   scripts/fuzz.sh build              build every harness and the assets
#   scripts/fuzz.sh run SECONDS [NAME...]
#                                      run each harness (all, or those named)
#                                      that long, in parallel; fails on any
#                                      crash, leak, hang or sanitizer report
#   scripts/fuzz.sh list               the harness names
#
# Found inputs land in build-fuzz/fuzz-out/<name>/found/; once the fault is
# mended, copy one into tests/fixtures/fuzz-regressions/<name>/ and the test
# suite replays it. Environment: FUZZ_JOBS (harnesses at a time, default
# all), FUZZ_BUILD_DIR (default build-fuzz), FUZZ_FLAGS (more libFuzzer
# flags; "-fork=1 -ignore_crashes=1" goes on past a crash in a long run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
out="$build/fuzz-out"
assets="$build/assets"

names() { sed -n 's/^set(VEXO_FUZZ_NAMES \(.*\)/\1/p;/^    [a-z_ ]*)$/s/)//p' "$root/fuzz/CMakeLists.txt" | tr ' ' '\n' | sed '/^$/d'; }

# Seed files from the generated set, by harness.
seeds() {
    case "$1" in
    plist) find "$assets/" -name '*.plist' ;;
    sprite_frames) find "$assets/images" -name '*.plist' ;;
    particles) find "$assets/effects" -name '*.plist' ;;
    bmfont) find "$assets/fonts" -name '*.fnt' ;;
    tmx) find "$assets/" -name '*.tmx' ;;
    level) find "$assets/level" -name '*.txt' | sort | awk 'NR % 60 == 1' ;;
    track | strip) find "$assets/paths" -name '*.json'; echo "$assets/level/pc.json" ;;
    defence_tables) find "$assets/Info" -name '*.json' ;;
    pictures) find "$assets/" \( -name '*.png' -o -name '*.webp' \) -size -24k | sort | head -40 ;;
    codecs) ;;
    esac
}

# The keyword list of each harness's format (fuzz/dict/<format>.dict).
dictionary() {
    case "$1" in
    plist | sprite_frames | particles) echo plist ;;
    bmfont) echo bmfont ;;
    tmx) echo tmx ;;
    settings) echo settings ;;
    level | track | strip | arcade_run | records | defence_tables) echo json ;;
    campaign_store) echo campaign_store ;;
    esac
}

build() {
    "$root/scripts/setup.sh"
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVEXO_FUZZ=ON -DVEXO_WERROR=ON -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_C_FLAGS_DEBUG="-O1 -g" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
    cmake --build "$build" -j"${FUZZ_BUILD_JOBS:-$(nproc)}" --target vexo_fuzzers vexo_assets
}

# Seeds (generated and committed) into a fresh corpus folder for one harness.
corpus() {
    local name=$1 dir="$out/$name/corpus"
    mkdir -p "$dir"
    local f
    while read -r f; do [ -n "$f" ] && [ -f "$f" ] && cp "$f" "$dir/seed-$(basename "$f")"; done < <(seeds "$name")
    for f in "$root/fuzz/corpus/$name"/* "$root/tests/fixtures/fuzz-regressions/$name"/*; do
        [ -f "$f" ] && cp "$f" "$dir/"
    done
    echo "$dir"
}

run_one() {
    local name=$1 seconds=$2 dir
    dir=$(corpus "$name")
    local dict=() format
    format=$(dictionary "$name")
    [ -n "$format" ] && dict=(-dict="$root/fuzz/dict/$format.dict")
    mkdir -p "$out/$name/found"
    # shellcheck disable=SC2086
    "$build/fuzz/vexo_fuzz_$name" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1536 \
        -malloc_limit_mb=512 -max_len=65536 -print_final_stats=1 -artifact_prefix="$out/$name/found/" \
        ${FUZZ_FLAGS:-} "$dir" >"$out/$name/log.txt" 2>&1 && echo 0 >"$out/$name/rc" || echo $? >"$out/$name/rc"
}

run() {
    local seconds=${1:?seconds per harness}
    shift
    local list=("$@")
    [ ${#list[@]} -eq 0 ] && mapfile -t list < <(names)
    # The readers write their scratch files a lot, and fsync on tmpfs is
    # free. A harness that crashes leaves its scratch folder: all go at the end.
    local base=${TMPDIR:-/tmp}
    [ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
    TMPDIR=$(mktemp -d "$base/vexo-fuzz-run.XXXXXX")
    export TMPDIR
    trap 'rm -rf "$TMPDIR"' EXIT
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    local jobs=${FUZZ_JOBS:-${#list[@]}} failed=() name
    for name in "${list[@]}"; do
        [ -x "$build/fuzz/vexo_fuzz_$name" ] || { echo "no harness program for $name: run scripts/fuzz.sh build" >&2; exit 2; }
    done
    for name in "${list[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
        rm -rf "${out:?}/$name"
        mkdir -p "$out/$name"
        run_one "$name" "$seconds" &
    done
    wait
    for name in "${list[@]}"; do
        # In fork mode a harness may go on past what it found: its inputs count.
        if [ "$(cat "$out/$name/rc" 2>/dev/null)" = 0 ] && [ -z "$(ls -A "$out/$name/found")" ]; then
            status=ok
        else
            status=FAILED
            failed+=("$name")
        fi
        # The final stats, or in fork mode the parent's last progress line.
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p;s/^#\([0-9]*\): cov:.*/\1/p' "$out/$name/log.txt" | tail -1)
        printf '%-16s %-7s %10s runs  %s\n' "$name" "$status" "${runs:-?}" "$out/$name/log.txt"
    done
    if [ ${#failed[@]} -gt 0 ]; then
        for name in "${failed[@]}"; do
            echo "=== $name ===" >&2
            grep -a -m1 -B2 -A30 -E 'ERROR: |runtime error|check failed|Timeout|out-of-memory' "$out/$name/log.txt" >&2 || tail -30 "$out/$name/log.txt" >&2
        done
        echo "fuzzing found faults in: ${failed[*]} (inputs in $out/<name>/found/)" >&2
        exit 1
    fi
}

case "${1:-}" in
build) build ;;
run) shift; run "$@" ;;
list) names ;;
*) sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//'; exit 2 ;;
esac
